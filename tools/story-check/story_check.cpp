#include "story_check.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "json/writer.hpp"
#include "story/schema.hpp"

namespace hv::tools {

namespace {

constexpr const char* usage = "usage: story-check [FILE...] | story-check --dump FILE";

// The whole file, or the reason it cannot be read.
Result<std::string, std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return failure(std::string(std::strerror(errno)));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return failure(std::string(std::strerror(errno)));
  return text;
}

// One report line; true when the document read.
bool report(std::ostream& out, const std::string& label, std::size_t bytes, const story::StoryLoadError* error) {
  if (error) {
    out << label << " error: " << error->message() << '\n';
    return false;
  }
  out << label << " ok " << bytes << " bytes\n";
  return true;
}

int check_catalogue(story::StoryLoader& loader, std::ostream& out) {
  bool all_read = true;
  for (std::string_view id : story::story_ids) {
    for (story::Language language : story::languages) {
      const std::string label = std::string(id) + "." + std::string(story::language_code(language));
      auto text = loader.document(id, language);
      if (!text) {
        out << label << " missing\n";
        continue;
      }
      auto story = loader.load(id, language);
      all_read &= report(out, label, text->size(), story ? nullptr : &story.error());
    }
  }
  return all_read ? 0 : 1;
}

int check_files(std::span<const std::string> paths, std::ostream& out) {
  bool all_read = true;
  for (const auto& path : paths) {
    auto text = read_file(path);
    if (!text) {
      out << path << " error: cannot read the file: " << text.error() << '\n';
      all_read = false;
      continue;
    }
    auto story = story::read_story_document(path, *text);
    all_read &= report(out, path, text->size(), story ? nullptr : &story.error());
  }
  return all_read ? 0 : 1;
}

int dump_file(const std::string& path, std::ostream& out, std::ostream& err) {
  auto text = read_file(path);
  if (!text) {
    err << path << " error: cannot read the file: " << text.error() << '\n';
    return 1;
  }
  auto story = story::read_story_document(path, *text);
  if (!story) {
    err << path << " error: " << story.error().message() << '\n';
    return 1;
  }
  json::Writer writer(true);
  story::write_value(writer, *story);
  out << writer.text() << '\n';
  return 0;
}

bool is_option(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

int story_check(std::span<const std::string> args, story::StoryLoader& loader, std::ostream& out, std::ostream& err) {
  if (args.empty()) return check_catalogue(loader, out);
  if (args[0] == "--dump" && args.size() == 2 && !is_option(args[1])) return dump_file(args[1], out, err);
  for (const auto& arg : args) {
    if (is_option(arg)) {
      err << usage << '\n';
      return 2;
    }
  }
  return check_files(args, out);
}

}  // namespace hv::tools
