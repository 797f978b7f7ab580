#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../fuzz/fuzz_checks.hpp"

namespace {

// Every seed of the fuzz targets and every test fixture goes once through
// both checks, so the sanitizer build replays the corpus on every run.
std::vector<std::filesystem::path> corpus_files() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {HV_DATA "/../fuzz/corpus", HV_FIXTURES}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  return files;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(FuzzCorpus, EveryFileHoldsBothChecks) {
  const auto files = corpus_files();
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    const std::string text = read_file(path);
    EXPECT_EQ(hv::fuzz::check_json_reader(text), "") << path;
    EXPECT_EQ(hv::fuzz::check_story_reader(text), "") << path;
  }
}

}  // namespace
