/*
 * Pins the exact text the save writer produces, byte by byte: layout, order of members, escapes
 * and number forms. The first tests hand single JSON values to save_json_text and
 * format_save_double; the later ones send a whole SaveGame through save_text. Any change of
 * spacing or escaping makes them fail, even where the JSON would mean the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "save/save_game.hpp"
#include "save/save_json_text.hpp"

namespace {

using hv::json::Value;
using hv::save::save_json_text;

// Leaves kind at its default, which is written as an unsigned integer, so the full 64-bit range
// fits.
Value number(std::uint64_t u) {
  hv::json::Number n;
  n.u = u;
  return {n};
}

// i holds the signed value itself, not its size, which lets the smallest 64-bit number through.
Value negative(std::int64_t i) {
  hv::json::Number n;
  n.kind = hv::json::Number::Kind::negative_int;
  n.i = i;
  return {n};
}

TEST(SaveText, ValuesAreWrittenInTheSaveLayout) {
  struct Case {
    const char* what;
    Value value;
    std::string text;
  };
  const Case cases[] = {
      {"empty object", Value{Value::Object{}}, "{\n\n}"},
      {"empty array nested at depth 2",
       Value{Value::Object{{"a", Value{Value::Object{{"b", Value{Value::Array{}}}}}}}},
       "{\n  \"a\" : {\n    \"b\" : [\n\n    ]\n  }\n}"},
      {"members in byte order", Value{Value::Object{{"ab", number(1)}, {"alpha", number(2)}, {"a", number(3)}, {"Zeta", number(4)}}},
       "{\n  \"Zeta\" : 4,\n  \"a\" : 3,\n  \"ab\" : 1,\n  \"alpha\" : 2\n}"},
      {"escapes", Value{std::string("/\"\\\t\x01\x0b\x1f\x7f\xc3\xa9")},
       "\"\\/\\\"\\\\\\t\\u0001\\u000b\\u001f\x7f\xc3\xa9\""},
      {"other controls", Value{std::string("\b\f\n\r")}, "\"\\b\\f\\n\\r\""},
      {"minus one", negative(-1), "-1"},
      {"largest unsigned", number(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {"smallest signed", negative(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {"literals", Value{Value::Array{Value{}, Value{true}, Value{false}}}, "[\n  null,\n  true,\n  false\n]"},
  };
  for (const auto& c : cases) EXPECT_EQ(save_json_text(c.value), c.text) << c.what;
}

TEST(SaveText, DoublesUseTheSaveNumberForm) {
  // The cases mark where the form changes: 1e15 is written out in full but 1e16 has an exponent,
  // and 0.00001 is written out but 0.000001 becomes 1e-6. Large exponents carry a plus sign, whole
  // numbers keep ".0", and negative zero keeps its sign.
  const std::pair<double, const char*> cases[] = {
      {100.0, "100.0"},   {1e15, "1000000000000000.0"}, {1e16, "1e+16"},   {0.00001, "0.00001"},
      {0.000001, "1e-6"}, {0.0000015, "1.5e-6"},       {12.5, "12.5"},    {0.001234, "0.001234"},
      {0.0, "0.0"},       {-0.0, "-0.0"},              {-2.5, "-2.5"},    {1.25e20, "1.25e+20"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(hv::save::format_save_double(value), text) << text;
}

TEST(SaveText, IntegerFieldsKeepTheirSixtyFourBits) {
  Value::Object object;
  // The top bit is read as a sign: 2^63 has the same 64 bits as -9223372036854775808, and that is
  // what gets written.
  hv::save::set_int_field(object, "big", std::uint64_t{1} << 63);
  hv::save::set_int_field(object, "small", 7);
  EXPECT_EQ(save_json_text(Value{object}), "{\n  \"big\" : -9223372036854775808,\n  \"small\" : 7\n}");
}

// Sets both optional fields, marks and hints, so the next test can clear them. The slashes in the
// second command bring the \/ escape into the expected text.
hv::save::SaveGame example_save() {
  hv::save::SaveGame save;
  save.version = 1;
  save.chapter = "chapter1";
  save.language = hv::story::Language::en;
  save.commands = {"ls", "cat /etc/motd"};
  save.marks = hv::save::TextMap{{"furtiva", "sim"}};
  save.hints = "3";
  save.clock = 545;
  save.saved_at = "2026-01-02T10:15:00Z";
  return save;
}

TEST(SaveText, SavedGameIsWrittenExactlyAsOlderBuildsWroteIt) {
  EXPECT_EQ(hv::save::save_text(example_save()),
            "{\n"
            "  \"chapter\" : \"chapter1\",\n"
            "  \"clock\" : 545,\n"
            "  \"commands\" : [\n"
            "    \"ls\",\n"
            "    \"cat \\/etc\\/motd\"\n"
            "  ],\n"
            "  \"hints\" : \"3\",\n"
            "  \"language\" : \"en\",\n"
            "  \"marks\" : {\n"
            "    \"furtiva\" : \"sim\"\n"
            "  },\n"
            "  \"savedAt\" : \"2026-01-02T10:15:00Z\",\n"
            "  \"version\" : 1\n"
            "}");
}

TEST(SaveText, AbsentMarksAndHintsAreLeftOutAndEmptyMarksKept) {
  auto save = example_save();
  save.commands.clear();
  save.marks.reset();
  save.hints.reset();
  const std::string without = hv::save::save_text(save);
  EXPECT_EQ(without.find("marks"), std::string::npos);
  EXPECT_EQ(without.find("hints"), std::string::npos);
  // Commands are not optional: an empty list is still written, with its blank line.
  EXPECT_NE(without.find("\"commands\" : [\n\n  ],"), std::string::npos);
  // Marks that are present but empty must be written, or reading the save back would turn them
  // into absent ones.
  save.marks = hv::save::TextMap{};
  EXPECT_NE(hv::save::save_text(save).find("\"marks\" : {\n\n  },"), std::string::npos);
}

}  // namespace
