// Queries and views of a game state: knowledge, processes, numbers, ending
// choices, the fingerprint and the desktop window look-up.

#include <gtest/gtest.h>

#include "engine/ending.hpp"
#include "engine/state_views.hpp"
#include "engine/story_queries.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;

// Names come from what was learned, from memories and from carried echoes, each echo adding
// "echo." with its id and its own knowledge. "a" arrives twice but is held once, and the carried
// id that the story does not define adds nothing.
TEST(Queries, KnownNamesAndEchoes) {
  auto state = fixture_game(R"({"echoes": [{"id": "v1", "title": "", "size": 1, "onCarry": [], "onForget": []},
    {"id": "v2", "title": "", "size": 1, "knowledge": ["k2"], "onCarry": [], "onForget": []}]})");
  EXPECT_TRUE(known_names(state).empty());
  state.memories.push_back({"k", "t", "h", {"a"}});
  state.learned.insert("a");
  state.carried = {"nope", "v1", "v2"};
  EXPECT_EQ(known_names(state), (NameSet{"a", "echo.v1", "echo.v2", "k2"}));
}

// An absent or empty condition holds even with no marks. Values are compared exactly, so "sim "
// with its trailing blank is not "sim". For minimum counts a missing mark is 0, which satisfies a
// minimum of 0.
TEST(Queries, MarkConditions) {
  const Marks none;
  const Marks marks{{"provas", "3"}, {"x", "sim "}};
  EXPECT_TRUE(marks_match(none, std::nullopt));
  EXPECT_TRUE(marks_match(none, Marks{}));
  EXPECT_FALSE(marks_match(none, Marks{{"x", "sim"}}));
  EXPECT_FALSE(marks_match(marks, Marks{{"x", "sim"}}));
  EXPECT_TRUE(marks_at_least(marks, hv::story::Counters{{"provas", 3}, {"absent", 0}}));
  EXPECT_FALSE(marks_at_least(marks, hv::story::Counters{{"provas", 4}}));
}

// A process without a pid gets 100 plus its place in the story list. "b" is terminated but keeps
// its place, so "c" stays 102 and numbers do not shift when a process ends.
TEST(Queries, VisibleProcessesAndNaturalKeys) {
  auto state = fixture_game(R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "files": [],
    "procs": [{"name": "a"}, {"name": "b", "pid": 7}, {"name": "c", "user": "venn", "state": "R"}]}]})");
  state.terminated.insert("10.0.0.1#b");
  state.spawned_procs["10.0.0.9"] = {hv::story::ProcData{"spawned", {}, {}, {}, {}, {}}};
  const auto rows = visible_processes(state);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].user, "root");
  EXPECT_EQ(rows[0].state, "S");
  EXPECT_EQ(rows[0].pid, 100);
  EXPECT_EQ(rows[1].pid, 102);
  // Spawned processes show for an address that has no node in the story.
  EXPECT_EQ(visible_processes(state, "10.0.0.9").size(), 1u);
  for (const auto& [text, key] : std::vector<std::pair<std::string, std::int64_t>>{
           {"12 words", 12}, {"  7", 7}, {"none", 0}, {"²", 0}, {"99999999999999999999", 0}}) {
    // The key is the number at the start of the text, after blanks. No ASCII digit, or a number
    // too large, gives 0.
    EXPECT_EQ(natural_key(text), key) << text;
  }
}

// A choice without when is always offered and an empty list never is. Otherwise one entry of the
// list is enough, but everything inside that entry must hold, and an empty entry does.
TEST(EndingChoices, Conditions) {
  auto state = fixture_game(R"({"ending": {"beats": [], "after": {}, "choices": [
    {"id": "always", "beats": []},
    {"id": "never", "beats": [], "when": []},
    {"id": "empty", "beats": [], "when": [{}]},
    {"id": "expor", "beats": [], "when": [{"marks": {"marina": "aliada"}, "atLeast": {"provas": 3}},
                                           {"knows": ["echo.v1"], "notMarks": {"marina": "assustada"}}]},
    {"id": "neg", "beats": [], "when": [{"atLeast": {"x": -1}}]}]}})");
  // Captures the state by reference, so each call reflects the marks and knowledge changed just
  // before it.
  const auto ids = [&] {
    std::vector<std::string> out;
    for (const auto* choice : available_choices(state)) out.push_back(choice->id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<std::string>{"always", "empty", "neg"}));
  // "3.0" does not count as a whole number, so the minimum of 3 fails; "+3" is accepted. Further
  // down, the second entry is blocked by notMarks while marina is "assustada" and holds once the
  // marks are cleared.
  state.marks = {{"marina", "aliada"}, {"provas", "3.0"}};
  EXPECT_EQ(ids().size(), 3u);
  state.marks["provas"] = "+3";
  EXPECT_EQ(ids(), (std::vector<std::string>{"always", "empty", "expor", "neg"}));
  state.marks = {{"marina", "assustada"}};
  state.learned.insert("echo.v1");
  EXPECT_EQ(ids().size(), 3u);
  state.marks.clear();
  EXPECT_EQ(ids().size(), 4u);
  EXPECT_EQ(reply_prompt(state), "reply: reply always  ·  reply empty  ·  reply expor  ·  reply neg");
}

// Accents, case and punctuation at the ends are dropped, but inner spaces stay. An answer made of
// symbols alone folds to the empty string.
TEST(EndingChoices, FoldedAnswers) {
  EXPECT_EQ(fold_answer("  SIM! "), "sim");
  EXPECT_EQ(fold_answer("¿Não?"), "nao");
  EXPECT_EQ(fold_answer("s i m"), "s i m");
  EXPECT_EQ(fold_answer("★★"), "");
}

// Equal knowledge must give equal fingerprints whatever order it was learned in.
TEST(Views, FingerprintIgnoresTheOrderOfKnowledge) {
  auto a = fixture_game();
  auto b = fixture_game();
  a.learned = {"x", "y"};
  b.learned.insert("y");
  b.learned.insert("x");
  EXPECT_EQ(state_fingerprint(a), state_fingerprint(b));
  a.memories.push_back({"k", "t", "h", {}});
  a.memories.push_back({"k2", "t", "h", {}});
  a.carried.push_back("e");
  EXPECT_NE(state_fingerprint(a).find("|2|"), std::string::npos);
  auto floor = fixture_game(R"({"stageFloor": 3})");
  EXPECT_EQ(stage_level(floor), 3);
}

// Numbers count open windows from 1, skipping the closed camera, so 2 is "cor" and 3 is nobody.
// The last argument limits the search to open windows.
TEST(Views, FindWindow) {
  auto state = fixture_game(R"({"modules": ["desktop"], "desktop": {"host": "10.0.0.1", "owner": "o", "levels": [],
    "caught": [], "apps": [
      {"id": "mail", "name": "Correio", "process": "mailer", "title": "", "open": true, "elements": []},
      {"id": "cam", "name": "Câmera", "process": "camd", "title": "", "elements": []},
      {"id": "cor", "name": "Cor", "process": "paint", "title": "", "open": true, "elements": []}]}})");
  EXPECT_EQ(find_window(state, "2", true)->id, "cor");
  EXPECT_EQ(find_window(state, "0", true), nullptr);
  EXPECT_EQ(find_window(state, "3", true), nullptr);
  EXPECT_EQ(find_window(state, "camera", false)->id, "cam");
  EXPECT_EQ(find_window(state, "camera", true), nullptr);
  // An exact name wins over the earlier "Correio", which also begins with these letters. "corr" is
  // then a beginning of "Correio" alone.
  EXPECT_EQ(find_window(state, "cor", false)->id, "cor");
  EXPECT_EQ(find_window(state, "corr", false)->id, "mail");
  EXPECT_EQ(find_window(state, "MAILER", false)->id, "mail");
  EXPECT_EQ(find_window(state, "  ", false), nullptr);
  auto no_desktop = fixture_game();
  EXPECT_EQ(find_window(no_desktop, "1", false), nullptr);
}

// A missing key gives the text back with its capitals in lookup_lowercase, but no value in the two
// answer look-ups, which add their own key prefix. Names match without accents and with one extra
// letter in the second list, but not when it holds only a short beginning.
TEST(Views, TranslationHelpers) {
  const hv::story::TranslationMap map{{"ola", "hello"}, {"~ok:q", "right"}, {"~miss:q", "wrong"}};
  EXPECT_EQ(lookup_lowercase(map, "OLA"), "hello");
  EXPECT_EQ(lookup_lowercase(map, "Nope"), "Nope");
  EXPECT_EQ(find_ok_text(map, "q"), "right");
  EXPECT_EQ(find_miss_text(map, "q"), "wrong");
  EXPECT_EQ(find_ok_text(map, "x"), std::nullopt);
  EXPECT_TRUE(names_match({"Márina"}, {"marinas"}));
  EXPECT_FALSE(names_match({"marina"}, {"mar"}));
  EXPECT_FALSE(names_match({"marina"}, {}));
}

}  // namespace
