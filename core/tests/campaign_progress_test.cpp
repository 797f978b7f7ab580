// Achievements, chapter results, legacy and inherited marks on a small
// campaign of the game's chapters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "save/achievements.hpp"
#include "save/chapter_legacy.hpp"

namespace {

using hv::save::Campaign;
using hv::save::ChapterEntry;
using hv::save::ChapterList;
using hv::save::GameFacts;
using hv::save::GamePhase;
using hv::save::TextMap;
using Ids = std::set<std::string>;

// One fixed time in text form, so a stored date can be compared exactly and told apart from the
// later dates some tests pass in.
const std::string time_text = "2026-03-01T18:04:09Z";

// Builds the list by hand: five main chapters, then four night-shift ones, numbered from 1 in both
// groups. Tests that need a side chapter or another link change a copy.
ChapterList chapters() {
  ChapterList list;
  for (int i = 1; i <= 5; ++i) list.push_back({"chapter" + std::to_string(i), "", {}, {}, {}, i, false, false});
  for (int i = 1; i <= 4; ++i) list.push_back({"plantao" + std::to_string(i), "", {}, {}, {}, i, false, true});
  // Links neighbours of the same kind. chapter5 and plantao1 differ in night_shift, so chapter5
  // gets no next and the two chains stay apart. Writing i + 1 < size keeps the access to the
  // following entry in range.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i].night_shift == list[i + 1].night_shift) list[i].next = list[i + 1].id;
  }
  return list;
}

// The three commands matter to the ending-save test, which expects the list cut to two. Whether
// the game is a night shift is derived from the id, and hints_used is not assigned here, so a test
// about hints sets it itself.
GameFacts game(const std::string& chapter, GamePhase phase, TextMap marks = {}) {
  GameFacts facts;
  facts.save.chapter = chapter;
  facts.save.commands = {"ls", "cat notes", "connect 10.0.0.9"};
  facts.phase = phase;
  facts.marks = std::move(marks);
  facts.night_shift = chapter.starts_with("plantao");
  return facts;
}

// Fills in completed chapters only. Endings and legacy stay empty, so a test that needs them has
// to add them, as it cannot rely on a final mark here to do so.
Campaign won(std::initializer_list<std::pair<std::string, TextMap>> results) {
  Campaign campaign;
  for (const auto& [id, marks] : results) campaign.completed[id] = {marks, time_text};
  return campaign;
}

// Evaluation reports what has been earned, and adding keeps what is new. A file counts as read
// under the key host/name, which must match the host and name in story_files.
TEST(Achievements, HiddenFileReadInAFreshCampaign) {
  auto g = game("chapter1", GamePhase::playing);
  g.story_files = {{"10.0.0.5", ".hidden", true}, {"10.0.0.44", "queue", false}};
  g.files_read = {"10.0.0.5/.hidden"};
  Campaign campaign;
  EXPECT_EQ(add_achievements(campaign, evaluate_achievements(campaign, &g), time_text),
            std::vector<std::string>{"ls-a"});
  g.files_read.insert("10.0.0.44/queue");
  g.known_names = {"lore:v7"};
  // ls-a is still earned but already stored, so it is not returned again. The result is not in
  // alphabetical order: impressora stands before bilhete.
  EXPECT_EQ(add_achievements(campaign, evaluate_achievements(campaign, &g), "2026-03-02T00:00:00Z"),
            (std::vector<std::string>{"impressora", "bilhete"}));
  EXPECT_EQ(campaign.achievements.at("ls-a"), time_text) << "never re-dated";
  EXPECT_TRUE(add_achievements(campaign, evaluate_achievements(campaign, &g), time_text).empty());
}

// A null game is allowed: the ids then come from the campaign alone. Here c1 and c2 follow from
// the completed chapters, and the other two from the marks stored with them.
TEST(Achievements, MarksOfChaptersWonLongAgoStillCount) {
  const Campaign campaign = won({{"chapter1", {{"furtiva", "sim"}}}, {"chapter2", {{"sentinel", "virou"}}}});
  EXPECT_EQ(evaluate_achievements(campaign, nullptr), (Ids{"c1", "c2", "furtiva", "virou"}));
}

// Two rules on mark values. The echo list needs three entries that are not empty: "a,,b" has two,
// while the blank in "a, ,b" counts as an entry. The wait must be a whole number with at most one
// sign and no greater than 1004, so -3 passes and 1005 does not.
TEST(Achievements, ValueRulesForEchoesAndWaiting) {
  struct Case {
    const char* mark;
    const char* value;
    bool granted;
  };
  const Case cases[] = {
      {"ecos", "a,,b", false},   {"ecos", "a,b,c", true},    {"ecos", "a,b,c,", true}, {"ecos", "a,b, c", true},
      {"ecos", "a, ,b", true},   {"c5.wait", "1004", true},  {"c5.wait", "-3", true},  {"c5.wait", "+1004", true},
      {"c5.wait", "1005", false}, {"c5.wait", "", false},    {"c5.wait", "x", false},  {"c5.wait", "10 4", false},
      {"c5.wait", "+-3", false},
  };
  for (const auto& c : cases) {
    const std::string id = std::string(c.mark) == "ecos" ? "ecos.tres" : "sonho";
    auto g = game("chapter3", GamePhase::playing, {{c.mark, c.value}});
    // Tests for the one id instead of the whole set, so other achievements earned by the same
    // facts would not disturb the case.
    EXPECT_EQ(evaluate_achievements(Campaign{}, &g).contains(id), c.granted) << c.mark << "=" << c.value;
  }
}

// The ending of the running game is added to those already stored: three recorded plus sentinel
// make four, which brings fins. The first set is compared whole, so it also shows that winning
// chapter5 here yields no chapter id of its own.
TEST(Achievements, EndingsOfTheMainAndTheNightCampaign) {
  Campaign campaign;
  campaign.endings = {"fugir", "expor", "apagar"};
  auto fifth = game("chapter5", GamePhase::won, {{"final", "sentinel"}});
  fifth.hints_used = 0;
  EXPECT_EQ(evaluate_achievements(campaign, &fifth),
            (Ids{"fim.fugir", "fim.expor", "fim.apagar", "fim.sentinel", "fins", "sem.dicas"}));

  // A night-shift ending is filed under pl. instead of fim., and its chapter id comes from the
  // running game, without a completed entry.
  auto night = game("plantao4", GamePhase::won, {{"final", "soltar"}});
  const Ids earned = evaluate_achievements(Campaign{}, &night);
  EXPECT_TRUE(earned.contains("pl.soltar")) << "before the campaign records it";
  EXPECT_TRUE(earned.contains("pl.4"));
  EXPECT_FALSE(earned.contains("fim.soltar"));
  EXPECT_FALSE(earned.contains("sem.dicas")) << "a night-shift chapter";
}

// A game still being played or lost must return false and leave the campaign equal to a new one.
TEST(ChapterLegacy, OnlyAWonGameIsRecorded) {
  Campaign campaign;
  EXPECT_FALSE(record_legacy(campaign, game("chapter2", GamePhase::playing), time_text));
  EXPECT_FALSE(record_legacy(campaign, game("chapter2", GamePhase::lost), time_text));
  EXPECT_EQ(campaign, Campaign{});

  auto g = game("chapter2", GamePhase::won, {{"furtiva", "sim"}});
  // Skills are stored as marks named skill.<id>, with the level as text. vision at level 0 is left
  // out, and so is other despite its level 4.
  g.skill_levels = {{"hidden", 2}, {"vision", 0}, {"other", 4}};
  ASSERT_TRUE(record_legacy(campaign, g, time_text));
  EXPECT_EQ(campaign.completed.at("chapter2").marks, (TextMap{{"furtiva", "sim"}, {"skill.hidden", "2"}}));
  // Winning again replaces the entry and its date, unlike achievements, which keep their first
  // date. With no final mark, no ending is recorded.
  ASSERT_TRUE(record_legacy(campaign, g, "2026-04-01T00:00:00Z"));
  EXPECT_EQ(campaign.completed.at("chapter2").finished_at, "2026-04-01T00:00:00Z") << "replaced";
  EXPECT_TRUE(campaign.endings.empty());
}

// One campaign goes through three wins in turn, so each step also checks what the earlier ones
// left behind.
TEST(ChapterLegacy, EndingsTheEndingSaveAndTheLegacy) {
  Campaign campaign;
  auto flee = game("chapter5", GamePhase::won, {{"final", "fugir"}});
  // The checkpoint's first number is how many commands the ending save keeps: with 2, connect is
  // cut from the three.
  flee.checkpoint = hv::save::GameCheckpoint{2, 990};
  ASSERT_TRUE(record_legacy(campaign, flee, time_text));
  EXPECT_EQ(campaign.endings, Ids{"fugir"});
  ASSERT_TRUE(campaign.ending_save);
  EXPECT_EQ(campaign.ending_save->commands, (std::vector<std::string>{"ls", "cat notes"}));
  EXPECT_FALSE(campaign.legacy);

  // Ending with apagar is what creates the legacy. persona passes into it as legado.persona, while
  // the game's own legado.x is not taken along.
  auto erase = game("chapter5", GamePhase::won, {{"final", "apagar"}, {"persona", "venn"}, {"legado.x", "1"}});
  ASSERT_TRUE(record_legacy(campaign, erase, time_text));
  EXPECT_EQ(campaign.legacy, (TextMap{{"legado", "sim"}, {"legado.persona", "venn"}}));
  EXPECT_EQ(campaign.ending_save->commands.size(), 2u) << "no checkpoint: the old ending save stays";

  // A night-shift win with the same final mark is stored as completed but must not touch the
  // endings or the legacy of the main campaign.
  const auto before = campaign;
  ASSERT_TRUE(record_legacy(campaign, game("plantao4", GamePhase::won, {{"final", "apagar"}}), time_text));
  EXPECT_EQ(campaign.endings, before.endings);
  EXPECT_EQ(campaign.legacy, before.legacy);
  EXPECT_TRUE(campaign.completed.contains("plantao4"));
}

// A chapter inherits the marks of the completed chapter whose next points to it. chapter3 gets
// nothing here because chapter2 has not been won. Two openings differ: chapter1 takes the legacy,
// and plantao1 takes a selection of main-campaign facts renamed with base.
TEST(ChapterLegacy, InheritedMarks) {
  const ChapterList list = chapters();
  Campaign campaign = won({{"chapter1", {{"furtiva", "sim"}, {"skill.hidden", "1"}}}});
  EXPECT_TRUE(inherited_marks(campaign, "chapter1", list).empty()) << "no legacy";
  EXPECT_EQ(inherited_marks(campaign, "chapter2", list), (TextMap{{"furtiva", "sim"}, {"skill.hidden", "1"}}));
  EXPECT_TRUE(inherited_marks(campaign, "chapter3", list).empty());
  EXPECT_TRUE(inherited_marks(campaign, "desktop-demo", list).empty());
  campaign.legacy = TextMap{{"legado", "sim"}};
  EXPECT_EQ(inherited_marks(campaign, "chapter1", list), *campaign.legacy);

  // With no completed chapters, the recorded endings alone supply base.final. Of the two, apagar
  // is the one passed on.
  Campaign endings_only;
  endings_only.endings = {"expor", "apagar"};
  EXPECT_EQ(inherited_marks(endings_only, "plantao1", list), (TextMap{{"base.final", "apagar"}}));

  // The final mark of chapter4 wins over that of the earlier chapter2 and over the recorded
  // ending. nome is carried along, but o is not among the marks passed on.
  Campaign main_won = won({{"chapter2", {{"final", "x"}}}, {"chapter4", {{"final", "expor"}, {"nome", "n"}, {"o", "1"}}}});
  main_won.endings = {"apagar"};
  EXPECT_EQ(inherited_marks(main_won, "plantao1", list), (TextMap{{"base.final", "expor"}, {"base.nome", "n"}}));
  // Without a final mark in any completed chapter, the recorded ending steps in, and sentinel is
  // still inherited beside it.
  Campaign without_final = won({{"chapter3", {{"sentinel", "junto"}}}});
  without_final.endings = {"fugir"};
  EXPECT_EQ(inherited_marks(without_final, "plantao1", list),
            (TextMap{{"base.final", "fugir"}, {"base.sentinel", "junto"}}));

  // Points chapter2 at a side chapter. It inherits nothing until chapter2 is won, and the legacy
  // set above for chapter1 must not leak into it.
  ChapterList with_side = list;
  with_side.push_back({"desktop-demo", "", {}, {}, {}, 0, true, false});
  with_side[1].next = "desktop-demo";
  EXPECT_EQ(inherited_marks(campaign, "desktop-demo", with_side), (TextMap{}));
  campaign.completed["chapter2"] = {{{"a", "b"}}, time_text};
  EXPECT_EQ(inherited_marks(campaign, "desktop-demo", with_side), (TextMap{{"a", "b"}}));
}

}  // namespace

#include "save/progress_text.hpp"

namespace {

// The meter shows filled signs up to the count and is capped at the total, so 6 of 4 gives four,
// and a total of 0 gives empty text. The middle dot counts as a glyph, while a plain hyphen does
// not.
TEST(ProgressText, EndingsMeterAndStatusGlyphs) {
  EXPECT_EQ(hv::save::endings_meter(2, 4), "◆ ◆ ◇ ◇");
  EXPECT_EQ(hv::save::endings_meter(6, 4), "◆ ◆ ◆ ◆");
  EXPECT_EQ(hv::save::endings_meter(0, 0), "");
  EXPECT_TRUE(hv::save::contains_glyph("saved · 2 days ago"));
  EXPECT_TRUE(hv::save::contains_glyph("■"));
  EXPECT_FALSE(hv::save::contains_glyph("saved - 2 days ago"));
}

}  // namespace
