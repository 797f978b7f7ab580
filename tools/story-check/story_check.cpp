#include "story_check.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>

#include "engine/text_table.hpp"
#include "engine/text_table_check.hpp"
#include "json/writer.hpp"
#include "story/lint.hpp"
#include "story/parity.hpp"
#include "story/schema.hpp"

namespace hv::tools {

namespace {

constexpr const char* usage =
    "usage: story-check [FILE...] | story-check --dump FILE | story-check --lint [FILE...] | "
    "story-check --parity A.json B.json";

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

// The two built-in text tables: their key counts, then every broken rule.
bool report_text_tables(std::ostream& out) {
  const auto pt = engine::builtin_text_table("pt-BR");
  const auto en = engine::builtin_text_table("en");
  out << "text pt-BR " << pt->texts().size() << " keys\n";
  out << "text en " << en->texts().size() << " keys\n";
  const auto problems = engine::check_text_tables(*pt, *en);
  for (const auto& problem : problems) out << "text error: " << problem << '\n';
  return problems.empty();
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
  return report_text_tables(out) && all_read ? 0 : 1;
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

// A draft's file, read as a story document; prints why it cannot be.
std::optional<story::StoryData> read_draft(const std::string& path, std::ostream& out) {
  auto text = read_file(path);
  if (!text) {
    out << path << " error: cannot read the file: " << text.error() << '\n';
    return std::nullopt;
  }
  auto story = story::read_story_document(path, *text);
  if (!story) {
    out << path << " error: " << story.error().message() << '\n';
    return std::nullopt;
  }
  return std::move(*story);
}

// The language a draft's file name gives ("chapter1.en.json"), if any.
std::optional<story::Language> language_of(const std::string& path) {
  for (story::Language language : story::languages) {
    const std::string ending = "." + std::string(story::language_code(language)) + ".json";
    if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0) {
      return language;
    }
  }
  return std::nullopt;
}

// The findings of one document, one line each; the count of them.
std::size_t print_findings(std::ostream& out, const std::string& label, const story::StoryData& story,
                           const story::LintContext& context) {
  const auto findings = story::lint_story(story, context);
  for (const auto& finding : findings) out << label << ": " << finding.path << ": " << finding.message << '\n';
  return findings.size();
}

int lint_catalogue(story::StoryLoader& loader, std::ostream& out) {
  bool clean = true;
  for (std::string_view id : story::story_ids) {
    for (story::Language language : story::languages) {
      const std::string label = std::string(id) + "." + std::string(story::language_code(language));
      if (!loader.document(id, language)) continue;
      auto story = loader.load(id, language);
      if (!story) {
        report(out, label, 0, &story.error());
        clean = false;
        continue;
      }
      clean &= print_findings(out, label, **story, story::built_in_context(loader, id, language)) == 0;
    }
  }
  return clean ? 0 : 1;
}

// A draft is linted as the chapter its `id` names, in the language its file
// name gives (without one, against the keys both text tables hold), with the
// built-in chapters before it.
int lint_files(std::span<const std::string> paths, story::StoryLoader& loader, std::ostream& out) {
  bool clean = true;
  for (const auto& path : paths) {
    auto story = read_draft(path, out);
    if (!story) {
      clean = false;
      continue;
    }
    const auto language = language_of(path);
    auto context = story::built_in_context(loader, story->id.value_or(""), language.value_or(story::Language::pt_br));
    if (!language) {
      auto english = story::built_in_text_keys(story::Language::en);
      if (context.text_keys && english) {
        std::set<std::string> both;
        for (const auto& key : *context.text_keys) {
          if (english->count(key)) both.insert(key);
        }
        context.text_keys = std::move(both);
      }
    }
    clean &= print_findings(out, path, *story, context) == 0;
  }
  return clean ? 0 : 1;
}

int compare_files(const std::string& first_path, const std::string& second_path, std::ostream& out) {
  auto first = read_draft(first_path, out);
  auto second = read_draft(second_path, out);
  if (!first || !second) return 1;
  const auto differences = story::compare_versions(*first, *second);
  for (const auto& difference : differences) out << difference.path << ": " << difference.what << '\n';
  return differences.empty() ? 0 : 1;
}

}  // namespace

int story_check(std::span<const std::string> args, story::StoryLoader& loader, std::ostream& out, std::ostream& err) {
  if (args.empty()) return check_catalogue(loader, out);
  if (args[0] == "--dump" && args.size() == 2 && !is_option(args[1])) return dump_file(args[1], out, err);
  const auto rest = args.subspan(1);
  const bool plain_rest = std::none_of(rest.begin(), rest.end(), is_option);
  if (args[0] == "--lint" && plain_rest) {
    return rest.empty() ? lint_catalogue(loader, out) : lint_files(rest, loader, out);
  }
  if (args[0] == "--parity" && args.size() == 3 && plain_rest) return compare_files(args[1], args[2], out);
  for (const auto& arg : args) {
    if (is_option(arg)) {
      err << usage << '\n';
      return 2;
    }
  }
  return check_files(args, out);
}

}  // namespace hv::tools
