/*
 * Gives a small struct and an enum hand-written schemas, reads JSON text through them with
 * `read_document`, and pins both the values and the exact error texts. A document may write the
 * struct as an object or as an array in field order, and the test expects equal results from the
 * two. The error strings include line and column, so even a shift in where the reader stops fails
 * the test.
 */
#include <gtest/gtest.h>

#include "story/schema.hpp"

namespace {

enum class Mood { calm, alert };

struct Pair {
  std::string text;
  std::optional<std::int64_t> count;
  std::optional<Mood> mood;
  std::vector<std::string> tags;
  bool operator==(const Pair&) const = default;
};

}  // namespace

namespace hv::story {
template <>
struct RecordSchema<Pair> {
  static const RecordTable<Pair>& table() {
    static const RecordTable<Pair> t{"Pair",
                                     {field<&Pair::text>("text"), field<&Pair::count>("count"),
                                      field<&Pair::mood>("mood"), defaulted<&Pair::tags>("tags")}};
    return t;
  }
};
template <>
struct EnumSchema<Mood> {
  // A span owns nothing, so the list is static to outlive the call.
  static std::span<const EnumEntry<Mood>> entries() {
    static const EnumEntry<Mood> list[] = {{"calm", Mood::calm}, {"alert", Mood::alert}};
    return list;
  }
};
}  // namespace hv::story

namespace {

std::string read_error(std::string_view text) {
  auto result = hv::story::read_document<Pair>(text);
  return result ? "ok" : result.error().text();
}

TEST(SchemaSmoke, BothFormsAndErrors) {
  auto a = hv::story::read_document<Pair>(R"({"text":"a","mood":"alert","zz":[1,{"x":2}]})");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text, "a");
  EXPECT_EQ(a->mood, Mood::alert);
  // The array may leave out `tags`, which is defaulted, but not `count`: `["a"]` fails below,
  // though the object form above omits `count` freely.
  auto b = hv::story::read_document<Pair>(R"(["a", null, {"alert": null}])");
  ASSERT_TRUE(b);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(read_error("{}"), "missing field `text` at line 1 column 2");
  EXPECT_EQ(read_error(R"({"text":"a","text":1})"), "duplicate field `text` at line 1 column 18");
  EXPECT_EQ(read_error(R"(["a"])"), "invalid length 1, expected struct Pair with 4 elements at line 1 column 5");
  // Column 22 is the closing quote of "x", the last character of the refused value.
  EXPECT_EQ(read_error(R"({"text":"a","mood":"x"})"),
            "unknown variant `x`, expected `calm` or `alert` at line 1 column 22");
  EXPECT_EQ(read_error(R"({"text":5})"), "invalid type: integer `5`, expected a string at line 1 column 9");
  EXPECT_EQ(read_error(R"({"text":"a","count":2.0})"),
            "invalid type: floating point `2.0`, expected i64 at line 1 column 23");
  EXPECT_EQ(read_error(R"("x")"), "invalid type: string \"x\", expected struct Pair at line 1 column 3");
  EXPECT_EQ(read_error(R"(["a",null,null,[],1])"), "trailing characters at line 1 column 19");
}

}  // namespace
