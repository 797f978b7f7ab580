/*
 * Tests the map that leads from names in one version of a story to their counterparts in another.
 * Two JSON trees are walked side by side, and entries are added where both hold a text under
 * certain keys or a typed field's answers. The first test uses a full pair of stories, the last a
 * table of small trees, each for one rule of the walk. Old texts are lower-cased to serve as keys;
 * new texts keep their letter case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "json/value.hpp"
#include "story/translation_map.hpp"

namespace {

using hv::story::TranslationMap;

std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(HV_FIXTURES) + "/stories/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A parse error fails the test and gives an empty value, so the walk still runs and the map
// comparison reports as well.
hv::json::Value tree(std::string_view text) {
  auto value = hv::json::parse_json_value(text);
  EXPECT_TRUE(value) << (value ? "" : value.error().text());
  return value ? *value : hv::json::Value{};
}

// Starts from an empty map, so the result holds nothing but what this pair of texts added.
TranslationMap map_of(std::string_view old_text, std::string_view new_text) {
  TranslationMap map;
  hv::story::build_translation_map(tree(old_text), tree(new_text), map);
  return map;
}

// The two versions of one small story: ids and names that differ map from
// the old text, lower-cased, to the new one as written; typed fields map
// their first answer and the first word of each wrong-answer rule.
TEST(TranslationMap, MapsTheTwoVersionsOfAStory) {
  const std::string portuguese = read_fixture("farol.pt-BR.json");
  const std::string english = read_fixture("farol.en.json");
  const TranslationMap expected = {
      {"casa", "home"},
      // The app's id and then its name map "cofre": the name comes later.
      {"cofre", "Safe"},
      {"diario.txt", "log.txt"},
      {"farol", "lighthouse"},
      {"ficar", "stay"},
      {"partir", "leave"},
      {"senha", "password"},
      {"vigia noturno", "Night Watchman"},
      {"~miss:mar", "sea"},
      {"~ok:aurora", "dawn"},
      {"~ok:maré", "tide"},
      {"~ok:ruri", "ruri"},
      {"índice.txt", "Index.txt"},
  };
  EXPECT_EQ(map_of(portuguese, english), expected);

  // A version paired with itself keeps only the typed-field entries.
  const TranslationMap same = {
      {"~miss:mar", "mar"}, {"~ok:aurora", "aurora"}, {"~ok:maré", "maré"}, {"~ok:ruri", "ruri"}};
  // Names that are equal on both sides add no entry, but answers do: "~ok:ruri" leads to "ruri" in
  // both tests.
  EXPECT_EQ(map_of(portuguese, portuguese), same);
}

TEST(TranslationMap, AddsToTheGivenMap) {
  // One entry is there to be overwritten and one to be left alone: the walk adds to the map
  // without clearing it first.
  TranslationMap map = {{"casa", "old"}, {"zz", "kept"}};
  hv::story::build_translation_map(tree(R"({"name": "Casa"})"), tree(R"({"name": "Home"})"), map);
  EXPECT_EQ(map, (TranslationMap{{"casa", "Home"}, {"zz", "kept"}}));
}

struct Case {
  const char* name;
  const char* old_text;
  const char* new_text;
  TranslationMap expected;
};

TEST(TranslationMap, WalksOnlyWhatBothVersionsShare) {
  // Lists are paired by index up to the shorter one. In the `misses` case the first pair is
  // skipped because its old side has no words, the second gives "~miss:b" to "y", and the third
  // has no partner. One element of the wrong kind cancels the special treatment of the whole list,
  // so `["a", 1]` adds nothing, whereas answers that are records are walked like other lists and
  // map their ids. When two names share a lower-cased key, as "Ana" and "ana" do, the later pair
  // stays.
  const Case cases[] = {
      {"equal id", R"({"id": "a"})", R"({"id": "a"})", {}},
      {"other keys are not mapped", R"({"title": "Um", "text": "Dois"})", R"({"title": "One", "text": "Two"})", {}},
      {"expects is mapped", R"({"expects": "Senha"})", R"({"expects": "Key"})", {{"senha", "Key"}}},
      {"text against number, walk goes on", R"({"id": "a", "x": {"name": "B"}})", R"({"id": 1, "x": {"name": "C"}})",
       {{"b", "C"}}},
      {"shorter array bounds the pairs", R"([{"id": "a"}, {"id": "b"}, {"id": "c"}])", R"([{"id": "x"}, {"id": "y"}])",
       {{"a", "x"}, {"b", "y"}}},
      {"member on one side only", R"({"p": {"id": "a"}})", R"({"q": {"id": "b"}})", {}},
      {"array against object", R"([{"id": "a"}])", R"({"id": "b"})", {}},
      {"answers against empty answers", R"({"answers": ["a", "b"]})", R"({"answers": []})", {}},
      {"answers holding a number", R"({"answers": ["a", 1]})", R"({"answers": ["b"]})", {}},
      {"answers of records", R"({"answers": [{"id": "s"}]})", R"({"answers": [{"id": "y"}]})", {{"s", "y"}}},
      {"misses pair up to the shorter list, skipping empty words",
       R"({"misses": [{"words": []}, {"words": ["b", "c"]}]})",
       R"({"misses": [{"words": ["x"]}, {"words": ["y"]}, {"words": ["z"]}]})", {{"~miss:b", "y"}}},
      {"misses holding a non-object", R"({"misses": [{"words": ["a"]}, 1]})", R"({"misses": [{"words": ["b"]}, {}]})",
       {}},
      {"later in the walk wins", R"([{"name": "Ana"}, {"name": "ana"}])", R"([{"name": "Anna"}, {"name": "Hannah"}])",
       {{"ana", "Hannah"}}},
      {"capitals of any script are lowered", R"({"name": "ÁRVORE ΣΟΦΊΑ"})", R"({"name": "Tree"})",
       {{"árvore σοφία", "Tree"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(map_of(c.old_text, c.new_text), c.expected) << c.name;
}

}  // namespace
