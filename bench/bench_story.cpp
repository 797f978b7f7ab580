// How fast a story document reads into its records, in memory.
//
//   bench_story [--document FILE] [Google Benchmark flags]
//
// Reads FILE, else the largest built-in document, else a generated document
// of about 120 KB that holds every record kind (the complete test fixture,
// its hosts and opening steps repeated). Bytes per second count the text.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "json/value.hpp"
#include "json/writer.hpp"
#include "story/catalogue.hpp"
#include "story/story_data.hpp"

namespace {

constexpr std::size_t generated_size = 120 * 1000;
const char* const template_path = HV_DATA "/../core/tests/fixtures/stories/complete.json";

struct Document {
  std::string name;
  std::string text;
};

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<Document> largest_built_in() {
  std::optional<Document> largest;
  for (std::string_view id : hv::story::story_ids) {
    for (hv::story::Language language : hv::story::languages) {
      auto text = hv::story::story_document(id, language);
      if (text && (!largest || text->size() > largest->text.size())) {
        largest = Document{std::string(id) + "." + std::string(hv::story::language_code(language)), std::string(*text)};
      }
    }
  }
  return largest;
}

std::string pretty(const hv::json::Value& value) {
  hv::json::Writer writer(true);
  writer.value(value);
  return writer.take();
}

// The complete fixture with copies of its hosts and opening steps appended
// until the text is about the size of a large chapter.
std::optional<Document> generated() {
  auto text = read_file(template_path);
  if (!text) return std::nullopt;
  auto story = hv::json::parse_json_value(*text);
  if (!story || !story->as_object()) return std::nullopt;
  auto& members = std::get<hv::json::Value::Object>(story->data);
  std::vector<std::pair<hv::json::Value::Array*, hv::json::Value::Array>> grown;
  for (const char* key : {"nodes", "intro"}) {
    auto& list = std::get<hv::json::Value::Array>(members.at(key).data);
    grown.emplace_back(&list, list);
  }
  std::string written = pretty(*story);
  while (written.size() < generated_size) {
    for (auto& [list, originals] : grown) list->insert(list->end(), originals.begin(), originals.end());
    written = pretty(*story);
  }
  return Document{"generated", std::move(written)};
}

// Takes "--document FILE" or "--document=FILE" out of the arguments.
std::optional<std::string> take_document_flag(int& argc, char** argv, bool& bad) {
  std::optional<std::string> path;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--document") {
      if (i + 1 == argc) bad = true;
      else path = argv[++i];
    } else if (arg.rfind("--document=", 0) == 0) {
      path = arg.substr(std::strlen("--document="));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  bool bad = false;
  const auto path = take_document_flag(argc, argv, bad);
  benchmark::Initialize(&argc, argv);
  if (bad || benchmark::ReportUnrecognizedArguments(argc, argv)) {
    std::cerr << "usage: bench_story [--document FILE] [Google Benchmark flags]\n";
    return 2;
  }

  std::optional<Document> document;
  if (path) {
    auto text = read_file(*path);
    if (!text) {
      std::cerr << "bench_story: cannot read " << *path << "\n";
      return 1;
    }
    document = Document{*path, std::move(*text)};
  } else {
    document = largest_built_in();
    if (!document) document = generated();
    if (!document) {
      std::cerr << "bench_story: no built-in document, and " << template_path << " does not read\n";
      return 1;
    }
  }
  // Reading must succeed, or the figure would measure the way to an error.
  auto check = hv::story::read_story(document->text);
  if (!check) {
    std::cerr << "bench_story: " << document->name << ": " << check.error().text() << "\n";
    return 1;
  }

  const std::string& text = document->text;
  benchmark::RegisterBenchmark(("read_story/" + document->name).c_str(), [&text](benchmark::State& state) {
    for (auto _ : state) {
      auto story = hv::story::read_story(text);
      benchmark::DoNotOptimize(story);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
