/*
 * Runs byte strings through lossy_utf8 and compares each result with the exact text expected, from
 * valid characters to bytes that can't form one.
 */
#include <gtest/gtest.h>

#include <string>

#include "save/lossy_utf8.hpp"

namespace {

struct Case {
  const char* name;
  std::string bytes;
  std::string text;
};

const std::string fffd = "\xEF\xBF\xBD";

TEST(LossyUtf8, ReplacesEachBrokenRunWithOneReplacementCharacter) {
  // A valid start cut short gives one mark, as E2 82 does, but ED can't be followed by A0, so ED
  // A0 80 gives three.
  const Case cases[] = {
      {"plain and multi-byte text stays", "chapter1 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "chapter1 \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"stray continuation byte", "a\x80" "b", "a" + fffd + "b"},
      {"sequence cut short is one run", "a\xE2\x82" "b", "a" + fffd + "b"},
      {"sequence cut by the end", "a\xF0\x9F\x98", "a" + fffd},
      {"overlong form", "\xC0\x80", fffd + fffd},
      {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
      {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
      {"byte that never leads", "\xFF", fffd},
  };
  for (const auto& c : cases) EXPECT_EQ(hv::save::lossy_utf8(c.bytes), c.text) << c.name;
}

}  // namespace
