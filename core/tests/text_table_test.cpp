/*
 * Tests the engine's text tables, from parsing a document of keys and texts to the lines that are
 * shown. The two built-in languages are checked against each other, then small tables made by hand
 * exercise filling in placeholders, choosing a variant by protagonist or count, and splitting a
 * text into styled lines. Lookups don't fail loudly: an unknown key comes out as its own text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/text_table.hpp"
#include "engine/text_table_check.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv::engine;

TEST(TextTables, BothLanguagesCarryTheSameKeysPlaceholdersAndEveryEmittedKey) {
  const auto pt = builtin_text_table("pt-BR");
  const auto en = builtin_text_table("en");
  // An unknown language gives an empty table, so this makes sure that real texts were loaded.
  ASSERT_FALSE(en->texts().empty());
  EXPECT_EQ(check_text_tables(*pt, *en), std::vector<std::string>{});
}

TEST(TextTables, TheCheckNamesEveryBrokenRule) {
  TextTable pt(TextTable::Map{{"a", "{0} e {1}"}, {"b", "só aqui"}});
  TextTable en(TextTable::Map{{"a", "{0} and {0}"}, {"c", "only here"}});
  const auto problems = check_text_tables(pt, en);
  // Looks for whole lines, so the wording of each problem is part of the test, while other
  // problems may be present as well.
  auto has = [&](const std::string& line) { return std::find(problems.begin(), problems.end(), line) != problems.end(); };
  EXPECT_TRUE(has("pt-BR lacks \"c\""));
  EXPECT_TRUE(has("en lacks \"b\""));
  // A placeholder used twice is listed once: "{0} and {0}" counts as {0}.
  EXPECT_TRUE(has("\"a\": placeholders {0} {1} in pt-BR, {0} in en"));
  // Neither small table holds the engine's own keys, so the first of them must be reported as
  // lacking.
  EXPECT_TRUE(has("en lacks \"" + std::string(static_text_keys().front()) + "\""));
}

TEST(TextTables, ATableIsParsedOncePerProcess) {
  // Comparing the pointers shows that both calls return the same table object, not two equal ones.
  EXPECT_EQ(builtin_text_table("en").get(), builtin_text_table("en").get());
  EXPECT_TRUE(builtin_text_table("fr")->texts().empty());
}

TEST(TextTables, ParsingRules) {
  struct Case {
    const char* document;
    std::size_t size;
  };
  // A document is taken whole or not at all: in `{"a": "1"} x` the object is complete, but the
  // trailing x still leaves the table empty.
  const Case cases[] = {
      {R"({"a": "1", "b": "2"})", 2},
      {R"({"a": "1", "a": "2"})", 1},
      {"{\"a\": \"1\"}\n \t\r", 1},
      {R"({"a": 1})", 0},
      {R"(["a"])", 0},
      {R"({"a": "1"} x)", 0},
      {R"({"a": )", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextTable::parse(c.document).texts().size(), c.size) << c.document;
  EXPECT_EQ(*TextTable::parse(R"({"a": "1", "a": "2"})").find("a"), "2");
}

TEST(TextFill, Placeholders) {
  const TextTable table(TextTable::Map{{"two", "{0} and {1}"}, {"twice", "{0}{0}"}, {"ten", "{1}{10}"}});
  struct Case {
    std::string_view key;
    std::vector<std::string_view> args;
    std::string expected;
  };
  // Arguments go in one after another, so inserted text can be filled again: with "{1}" and "x",
  // "{0} and {1}" first becomes "{1} and {1}" and then "x and x". A placeholder without an
  // argument stays as written.
  const Case cases[] = {
      {"two", {"a", "b"}, "a and b"},
      {"two", {"a"}, "a and {1}"},
      {"two", {"a", "b", "c"}, "a and b"},
      {"two", {"{1}", "x"}, "x and x"},
      {"two", {"", ""}, " and "},
      {"twice", {"x"}, "xx"},
      {"ten", {"0", "1"}, "1{10}"},
      {"no.such.{0}", {"key"}, "no.such.key"},
      {"{prazo}", {"x"}, "{prazo}"},
  };
  for (const auto& c : cases) EXPECT_EQ(fill_text(table, c.key, c.args), c.expected) << c.key;
}

TEST(TextEmit, VariantsOfProtagonistAndCount) {
  const TextTable table(TextTable::Map{
      {"k", "plain {0}"}, {"k.sentinel", "theirs {0}"}, {"n", "{0} lines"}, {"n.one", "1 line"}});
  const auto campaign = hv::testing::fixture_story();
  const auto night = hv::testing::fixture_story(R"({"protagonist": {"id": "sentinel", "user": "s"}})");
  EXPECT_EQ(emit_text(table, *campaign, "k", {"x"}), "plain x");
  EXPECT_EQ(emit_text(table, *night, "k", {"x"}), "theirs x");
  // No text and no variant exists for this key, so the key itself is returned.
  EXPECT_EQ(emit_text(table, *night, "missing", {"x"}), "missing");
  EXPECT_EQ(text_count(table, "n", 1, {"1"}), "1 line");
  EXPECT_EQ(text_count(table, "n", 2, {"2"}), "2 lines");
  EXPECT_EQ(text_count(table, "n", 0, {"0"}), "0 lines");
  // "k" has no ".one" variant, so a count of 1 falls back to the plain text.
  EXPECT_EQ(text_count(table, "k", 1, {"1"}), "plain 1");
}

TEST(TextLines, StyledLinesSplitAtEveryLineFeed) {
  Lines out;
  styled_lines(out, std::string("a\n\nb\n"), LineStyle::sys);
  styled_lines(out, std::nullopt, LineStyle::sys);
  styled_lines(out, std::string(""), LineStyle::ruri, "› ");
  // The digit before the colon stands for the line's style. "a\n\nb\n" gives four lines, the last
  // one empty; nullopt adds none, while an empty string still adds one that holds just the prefix.
  EXPECT_EQ(hv::testing::styled(out), (std::vector<std::string>{"1:a", "1:", "1:b", "1:", "4:› "}));
}

}  // namespace
