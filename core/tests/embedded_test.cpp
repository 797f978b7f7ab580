#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "embedded_file.hpp"

namespace hv::engine {
std::span<const hv::EmbeddedFile> embedded_text_tables();
}

namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The built-in tables must be the files of data/text byte for byte.
TEST(Embedded, TextTablesAreByteExact) {
  auto files = hv::engine::embedded_text_tables();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    EXPECT_EQ(file.bytes, read_file(std::string(HV_DATA) + "/text/" + std::string(file.name))) << file.name;
  }
}

}  // namespace
