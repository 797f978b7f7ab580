/*
 * Checks the JSON reader, the value tree and the writer against exact texts. Malformed input goes
 * through parse_json_value and its message is compared letter for letter, so a changed wording or
 * column fails. Other tests drive Reader directly, in the order begin_array, next_element, then a
 * read or a skip, to see what the finished tree would hide. The writer tests mostly parse a text,
 * write it and read the result again, so both directions check each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "json/reader.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

namespace {

using hv::json::Number;
using hv::json::parse_json_value;
using hv::json::Value;

// Gives "ok" for a text that parses, so one comparison covers success and failure and a wrong
// result shows up as readable text.
std::string parse_error(std::string_view text) {
  auto result = parse_json_value(text);
  return result ? "ok" : result.error().text();
}

// Builds the given number of opening brackets followed by as many closing ones. The casts match
// the size type of the std::string constructor.
std::string nested(int levels) { return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']'); }

struct Malformed {
  const char* name;
  // A std::string and not a C string, because one case holds a zero byte that would otherwise end
  // the text early.
  std::string text;
  const char* error;
};

// Every failure names one message and the position of the last byte read:
// bytes, not characters, counted from the start of the line.
const Malformed malformed[] = {
    {"empty text", "", "EOF while parsing a value at line 1 column 0"},
    {"only blanks", " \n\t ", "EOF while parsing a value at line 2 column 2"},
    {"no value", "x", "expected value at line 1 column 1"},
    {"plus sign", "+1", "expected value at line 1 column 1"},
    {"bare fraction", ".5", "expected value at line 1 column 1"},
    {"short literal", "nul", "EOF while parsing a value at line 1 column 3"},
    {"misspelt literal", "trUe", "expected ident at line 1 column 3"},
    {"literal in capitals", "[Null]", "expected value at line 1 column 2"},
    {"second value", "1 2", "trailing characters at line 1 column 3"},
    {"text after object", "{}\n x", "trailing characters at line 2 column 2"},
    {"missing comma in list", "[1 2]", "expected `,` or `]` at line 1 column 4"},
    {"trailing comma in list", "[1, ]", "trailing comma at line 1 column 5"},
    {"list left open", "[1", "EOF while parsing a list at line 1 column 2"},
    {"list ends after comma", "[1,", "EOF while parsing a value at line 1 column 3"},
    {"comma first in list", "[,1]", "expected value at line 1 column 2"},
    {"object left open", "{", "EOF while parsing an object at line 1 column 1"},
    {"key without colon", "{\"a\" 1}", "expected `:` at line 1 column 6"},
    {"key then end", "{\"a\"", "EOF while parsing an object at line 1 column 4"},
    {"colon then end", "{\"a\":", "EOF while parsing a value at line 1 column 5"},
    {"number as key", "{1:2}", "key must be a string at line 1 column 2"},
    {"number as second key", "{\"a\":1, 2:3}", "key must be a string at line 1 column 9"},
    {"missing comma in object", "{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
    {"trailing comma in object", "{\"a\":1,}", "trailing comma at line 1 column 8"},
    {"object ends after comma", "{\"a\":1,", "EOF while parsing a value at line 1 column 7"},
    {"list closed by brace", "[1}", "expected `,` or `]` at line 1 column 3"},
    // Numbers.
    {"leading zero", "01", "invalid number at line 1 column 2"},
    {"negative leading zero", "[-007]", "invalid number at line 1 column 4"},
    {"minus alone", "-", "EOF while parsing a value at line 1 column 1"},
    {"minus then letter", "-a", "invalid number at line 1 column 2"},
    {"point then end", "1.", "EOF while parsing a value at line 1 column 2"},
    {"point without digits", "[1.]", "invalid number at line 1 column 4"},
    {"exponent then end", "1e", "EOF while parsing a value at line 1 column 2"},
    {"signed exponent then end", "1e+", "EOF while parsing a value at line 1 column 3"},
    {"exponent without digits", "[1e]", "invalid number at line 1 column 4"},
    {"huge number", "[1e400]", "number out of range at line 1 column 6"},
    {"huge negative number", "-1.5e309", "number out of range at line 1 column 8"},
    // Strings.
    {"string left open", "\"abc", "EOF while parsing a string at line 1 column 4"},
    {"unknown escape", "\"a\\x\"", "invalid escape at line 1 column 4"},
    {"bad hex digit", "\"\\u12G4\"", "invalid escape at line 1 column 6"},
    {"short hex escape", "\"\\u12", "EOF while parsing a string at line 1 column 5"},
    {"escape then end", "\"\\", "EOF while parsing a string at line 1 column 2"},
    {"lone trailing surrogate", "\"\\uDC00\"", "lone leading surrogate in hex escape at line 1 column 7"},
    {"leading surrogate then text", "\"\\uD800x\"", "unexpected end of hex escape at line 1 column 8"},
    {"leading surrogate then other escape", "\"\\uD800\\n\"", "unexpected end of hex escape at line 1 column 9"},
    {"leading surrogate then end", "\"\\uD800", "EOF while parsing a string at line 1 column 7"},
    {"two leading surrogates", "\"\\uD800\\uD800\"", "lone leading surrogate in hex escape at line 1 column 13"},
    {"raw tab in string", "\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
    {"raw newline in string", "\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
    {"raw zero byte in key", std::string("{\"a\0\":1}", 8), "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 4"},
    {"truncated sequence", "[\"\xC3\"]", "invalid unicode code point at line 1 column 4"},
    {"lone continuation byte", "\"\x80\"", "invalid unicode code point at line 1 column 3"},
    {"overlong slash", "\"\xC0\xAF\"", "invalid unicode code point at line 1 column 4"},
    {"encoded surrogate", "\"\xED\xA0\x80\"", "invalid unicode code point at line 1 column 5"},
    {"beyond the last code point", "\"\xF4\x90\x80\x80\"", "invalid unicode code point at line 1 column 6"},
    {"bad byte before an escape", "\"\xFF\\n\"", "invalid unicode code point at line 1 column 5"},
    {"byte order mark", "\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
    // Nesting: 127 levels are allowed, the 128th is refused where it opens.
    {"128 nested lists", nested(128), "recursion limit exceeded at line 1 column 128"},
    {"128 nested objects", std::string(127, '[') + "{", "recursion limit exceeded at line 1 column 128"},
    {"deep nesting far past the limit", std::string(100000, '['), "recursion limit exceeded at line 1 column 128"},
    // Columns count bytes: each accented letter below is two.
    {"error after accented letters", "[\"ação\", x]", "expected value at line 1 column 12"},
    {"error on a later line", "{\n  \"título\": \"coração\", x\n}", "key must be a string at line 2 column 27"},
};

TEST(JsonReader, MalformedTextsGiveTheirMessageAndPosition) {
  // The name of the case is printed on failure, since many of the texts are unreadable or very
  // long.
  for (const auto& c : malformed) EXPECT_EQ(parse_error(c.text), c.error) << c.name;
}

// The accepting side of the limits: 127 levels pass where the table above refuses 128, and all
// four kinds of blank may stand before and after the value.
TEST(JsonReader, AcceptsTheLimitsOfTheGrammar) {
  EXPECT_EQ(parse_error(nested(127)), "ok");
  EXPECT_EQ(parse_error(" \t\r\n{\"a\": [true, false, null, -0.5e-3, \"\"]} \r\n"), "ok");
  // Nesting comes back level by level: many shallow lists in a row are fine.
  std::string wide = "[";
  // Each round opens two levels inside the outer list, so the depth never exceeds 3 although 601
  // brackets are opened. A depth counter that failed to go down on closing would refuse this text.
  for (int i = 0; i < 300; ++i) wide += i ? ",[[]]" : "[[]]";
  EXPECT_EQ(parse_error(wide + "]"), "ok");
}

TEST(JsonReader, DecodesEscapes) {
  // The raw literal hands the backslashes to the parser undecoded. Hex digits work in both cases.
  // The surrogate pair D83D DE00 joins into one character: 0x10000 + (0x3D << 10) + 0x200 is
  // 0x1F600, the four bytes F0 9F 98 80.
  auto value = parse_json_value(R"("a\"\\\/\b\f\n\r\t\u00e7\u00C7\uD83D\uDE00z")");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value->as_string(), "a\"\\/\b\f\n\r\t\xC3\xA7\xC3\x87\xF0\x9F\x98\x80z");
  // The same kind of characters written directly as UTF-8 must come through byte for byte.
  auto raw = parse_json_value("\"ação 😀\"");
  ASSERT_TRUE(raw);
  EXPECT_EQ(*raw->as_string(), "ação 😀");
}

// Strings and blanks are scanned in blocks of eight bytes: whatever stands
// at any offset of a block is still seen.
TEST(JsonReader, FindsEveryByteAtAnyOffsetOfAScanBlock) {
  // Twenty lengths move the tested byte through all eight offsets and across more than one block
  // boundary.
  for (std::size_t k = 0; k < 20; ++k) {
    const std::string run(k, 'a');
    const std::string blanks(k, ' ');
    // Puts blanks at every place the grammar allows in this list and an accented letter and an
    // escape between two runs, so the run after the escape starts at a new offset as well.
    auto value = parse_json_value(blanks + "[" + blanks + "\"" + run + "é\\n" + run + "\"" + blanks + "]" + blanks);
    ASSERT_TRUE(value) << k;
    EXPECT_EQ(*value->as_array()->front().as_string(), run + "é\n" + run) << k;
    // The opening quote is column 1 and the run takes k more, so the control byte is at k + 2 and
    // is reported where it stands.
    const std::string column = std::to_string(k + 2);
    EXPECT_EQ(parse_error("\"" + run + "\x01" + run + "\""),
              "control character (\\u0000-\\u001F) found while parsing a string at line 1 column " + column)
        << k;
    // Invalid UTF-8 is reported at the closing quote, not at the bad byte: two quotes, two runs
    // and one byte make 2k + 3. With k = 3 that is column 9.
    EXPECT_EQ(parse_error("\"" + run + "\xC3" + run + "\""),
              "invalid unicode code point at line 1 column " + std::to_string(2 * k + 3))
        << k;
    // The column is that of the last byte read: k blanks, one quote and k letters give 2k + 1.
    EXPECT_EQ(parse_error(blanks + "\"" + run), "EOF while parsing a string at line 1 column " + std::to_string(2 * k + 1))
        << k;
  }
}

// A string without escapes is returned as a view into the source, so the source text must outlive
// it. A string with an escape has to be decoded and cannot be such a view.
TEST(JsonReader, StringsWithoutEscapesPointIntoTheText) {
  const std::string_view text = R"(["plain", "esc\naped", "plain again"])";
  hv::json::Reader reader(text);
  reader.begin_array();
  // The argument says whether this is the first element. Later calls pass false, which makes the
  // reader expect a comma or the closing bracket; a false result means the list has ended.
  ASSERT_TRUE(reader.next_element(true));
  auto plain = reader.read_string();
  // Two bytes in, past the bracket and the opening quote. Equal addresses prove that nothing was
  // copied.
  EXPECT_EQ(plain.data(), text.data() + 2);
  ASSERT_TRUE(reader.next_element(false));
  EXPECT_EQ(reader.read_string(), "esc\naped");
  // Reads one more plain string after the escaped one, to show that the decoded text does not leak
  // into the next result.
  ASSERT_TRUE(reader.next_element(false));
  EXPECT_EQ(reader.read_string(), "plain again");
  EXPECT_FALSE(reader.next_element(false));
  reader.end_array();
  reader.expect_end();
}

// Only the member that belongs to the kind carries the number; the other two are expected to be
// zero.
struct NumberCase {
  const char* text;
  Number::Kind kind;
  std::uint64_t u;
  std::int64_t i;
  double f;
};

// An integer stays exact as long as it fits 64 bits, unsigned when positive and signed when
// negative. One step beyond either limit it becomes floating, as does anything with a fraction or
// an exponent, even 2.0. A number too small, 1e-400, becomes 0 without an error, while the table
// above refuses one too large.
TEST(JsonReader, TellsNumberClassesApart) {
  constexpr auto U = Number::Kind::unsigned_int;
  constexpr auto N = Number::Kind::negative_int;
  constexpr auto F = Number::Kind::floating;
  const NumberCase cases[] = {
      {"0", U, 0, 0, 0},
      {"18446744073709551615", U, UINT64_MAX, 0, 0},
      {"18446744073709551616", F, 0, 0, 18446744073709551616.0},
      {"-1", N, 0, -1, 0},
      {"-9223372036854775808", N, 0, INT64_MIN, 0},
      {"-9223372036854775809", F, 0, 0, -9223372036854775809.0},
      {"2.0", F, 0, 0, 2.0},
      {"1e3", F, 0, 0, 1000.0},
      {"-2.5E-1", F, 0, 0, -0.25},
      {"1e-400", F, 0, 0, 0.0},
      {"0.1", F, 0, 0, 0.1},
  };
  for (const auto& c : cases) {
    auto value = parse_json_value(c.text);
    ASSERT_TRUE(value) << c.text;
    const Number* n = value->as_number();
    // Stops the test here, since the checks below go through the pointer.
    ASSERT_NE(n, nullptr) << c.text;
    EXPECT_EQ(n->kind, c.kind) << c.text;
    // The members that do not belong to the kind must be zero, so that reading the wrong one gives
    // no leftover value.
    EXPECT_EQ(n->u, c.kind == U ? c.u : 0) << c.text;
    EXPECT_EQ(n->i, c.kind == N ? c.i : 0) << c.text;
    EXPECT_EQ(n->f, c.kind == F ? c.f : 0.0) << c.text;
  }
  // Minus zero is not an integer: it keeps its sign as a floating value.
  auto minus_zero = parse_json_value("-0");
  ASSERT_TRUE(minus_zero);
  EXPECT_EQ(minus_zero->as_number()->kind, F);
  // Needs signbit, because -0.0 compares equal to 0.0.
  EXPECT_TRUE(std::signbit(minus_zero->as_number()->f));
}

TEST(JsonReader, DescribesValuesForTypeErrors) {
  struct Case {
    const char* text;
    const char* description;
  };
  const Case cases[] = {
      {"null", "null"},
      {"true", "boolean `true`"},
      {"false", "boolean `false`"},
      {"7", "integer `7`"},
      {"-5", "integer `-5`"},
      {"1.5", "floating point `1.5`"},
      {"2.0", "floating point `2.0`"},
      {"-0", "floating point `-0.0`"},
      {"1e2", "floating point `100.0`"},
      {"18446744073709551616", "floating point `18446744073709551616.0`"},
      {R"("a\"b\\c\nd\u0001")", R"(string "a\"b\\c\nd\u{1}")"},
      {"[1]", "sequence"},
      {"{}", "map"},
  };
  for (const auto& c : cases) {
    hv::json::Reader reader(c.text);
    EXPECT_EQ(reader.describe_next(), c.description) << c.text;
  }
}

// Skipping must consume exactly one value. The object holds a nested list and object, and the
// element after it still reads as 2.
TEST(JsonReader, SkipsWholeValuesButStillChecksThem) {
  hv::json::Reader reader(R"([{"a": [1, {"b": "\u00e7"}], "c": null}, 2])");
  reader.begin_array();
  ASSERT_TRUE(reader.next_element(true));
  reader.skip_value();
  ASSERT_TRUE(reader.next_element(false));
  EXPECT_EQ(reader.read_number().u, 2u);
  EXPECT_FALSE(reader.next_element(false));

  // Skipped content is checked as strictly as content that is read. The letter after the backslash
  // is the 13th byte of the text, where the error is reported.
  hv::json::Reader bad(R"({"a": [1, "\q"]})");
  try {
    bad.skip_value();
    // Reached only when skip_value returns normally, which would otherwise let the test pass
    // without any check.
    FAIL() << "a malformed skipped value must fail";
  } catch (const hv::json::ParseError& error) {
    EXPECT_EQ(error.text(), "invalid escape at line 1 column 13");
  }
}

// Keys are ordered by byte value, so the capital Z comes before a, and "a.b" before "ab" because
// the dot is 0x2E and b is 0x62. Of the two "b" members the later one, "3", is kept. A look-up of
// an absent key gives a null pointer.
TEST(JsonValue, ObjectsKeepKeysInByteOrderAndTheLaterOfTwoEqualKeys) {
  auto value = parse_json_value(R"({"b": "1", "a": "2", "b": "3", "Z": 0, "ab": [], "a.b": {}})");
  ASSERT_TRUE(value);
  const auto* object = value->as_object();
  ASSERT_NE(object, nullptr);
  std::vector<std::string> keys;
  for (const auto& [key, member] : *object) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Z", "a", "a.b", "ab", "b"}));
  EXPECT_EQ(*value->find("b")->as_string(), "3");
  EXPECT_EQ(value->find("c"), nullptr);
  EXPECT_NE(value->find("ab")->as_array(), nullptr);
  EXPECT_TRUE(parse_json_value("null")->is_null());
  EXPECT_EQ(*parse_json_value("true")->as_bool(), true);
}

// Writes the tree without blanks or line breaks, the default form of Writer. The tests also use it
// to compare two trees by their text.
std::string compact(const Value& value) {
  hv::json::Writer writer;
  writer.value(value);
  return writer.take();
}

TEST(JsonWriter, WritesCompactAndPrettyForms) {
  const std::string text = R"({"b":[1,-2,2.5,true,null,"x\n\"\u0001"],"a":{},"c":[]})";
  auto value = parse_json_value(text);
  ASSERT_TRUE(value);
  // "a" moves to the front because the parsed object holds its keys in byte order; the writer
  // itself does not sort.
  EXPECT_EQ(compact(*value), R"({"a":{},"b":[1,-2,2.5,true,null,"x\n\"\u0001"],"c":[]})");

  // The flag selects the indented form, two spaces a level. Empty lists and objects stay on one
  // line.
  hv::json::Writer pretty(true);
  pretty.value(*value);
  EXPECT_EQ(pretty.text(),
            "{\n"
            "  \"a\": {},\n"
            "  \"b\": [\n"
            "    1,\n"
            "    -2,\n"
            "    2.5,\n"
            "    true,\n"
            "    null,\n"
            "    \"x\\n\\\"\\u0001\"\n"
            "  ],\n"
            "  \"c\": []\n"
            "}");
  // Both forms read back to the same tree.
  auto again = parse_json_value(pretty.text());
  ASSERT_TRUE(again);
  EXPECT_EQ(compact(*again), compact(*value));
}

// Driven by hand, the writer keeps the order of the calls, z before a, unlike a tree that was
// parsed first. Both 64-bit limits are written in full, and letters outside ASCII go out as UTF-8
// and not as escapes.
TEST(JsonWriter, KeepsMembersInTheOrderGiven) {
  hv::json::Writer writer;
  writer.begin_object();
  writer.key("z");
  writer.integer(INT64_MIN);
  writer.key("a");
  writer.unsigned_integer(UINT64_MAX);
  writer.key("ç");
  writer.string("ã");
  writer.end_object();
  EXPECT_EQ(writer.text(), R"({"z":-9223372036854775808,"a":18446744073709551615,"ç":"ã"})");
}

// Each text is the shortest that reads back to the same double. 1.0 keeps its fraction so that it
// comes back as a floating value and not as an integer.
TEST(JsonWriter, WritesShortestRoundTripDoubles) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0, "1.0"},
      {-0.0, "-0.0"},
      {0.30000000000000004, "0.30000000000000004"},
      {1e300, "1e+300"},
      {5e-324, "5e-324"},
      {123456789.125, "123456789.125"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hv::json::format_double(c.value), c.text);
    auto back = parse_json_value(hv::json::format_double(c.value));
    ASSERT_TRUE(back) << c.text;
    // Equality does not tell -0.0 from 0.0, so the sign of that row is covered by the text
    // comparison above.
    EXPECT_EQ(back->as_number()->f, c.value) << c.text;
  }
  // JSON has no notation for infinity or NaN, so both are written as null and the output stays
  // parseable, at the price of losing the number.
  hv::json::Writer writer;
  writer.begin_array();
  writer.number(std::numeric_limits<double>::infinity());
  writer.number(std::nan(""));
  writer.end_array();
  EXPECT_EQ(writer.text(), "[null,null]");
}

}  // namespace
