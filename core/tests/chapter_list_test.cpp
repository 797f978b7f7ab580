/*
 * Checks how the chapter list is built from story headers, which of its chapters a campaign has
 * opened, and how saved dates are written. A source function hands out headers by id; the list is
 * made by following next from chapter1 and then from plantao1. The finished list and a campaign
 * together decide what is open, so most tests compare plain lists of ids. The headers are made up
 * here, which keeps the tests independent of the real stories.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "save/chapter_list.hpp"

namespace {

using hv::save::Campaign;
using hv::save::ChapterHeader;
using hv::save::ChapterList;
using hv::story::Language;

// A small set of story headers in place of the built-in documents.
hv::save::ChapterHeaderSource source_of(std::map<std::string, ChapterHeader> headers) {
  // The lambda owns the map, so the source stays valid after this function returns. An unknown id
  // gives nullopt, which ends a chain. The id is turned into a string because the map's default
  // ordering cannot look up a string_view.
  return [headers = std::move(headers)](std::string_view id) -> std::optional<ChapterHeader> {
    auto it = headers.find(std::string(id));
    if (it == headers.end()) return std::nullopt;
    return it->second;
  };
}

ChapterHeader header(std::string title, std::optional<std::string> next, std::optional<std::int64_t> number) {
  ChapterHeader h;
  h.title = std::move(title);
  h.next = std::move(next);
  h.number = number;
  return h;
}

// chapter3 has no number, so its position has to supply one. The night chapters carry 0, which the
// builder must replace. The demo is in the source, but neither chain leads to it, so it must not
// appear in the list.
ChapterList game_chapters() {
  auto first = header("Awakening", "chapter2", 1);
  first.epigraph_text = "a line";
  first.epigraph_source = "someone";
  return build_chapter_entries(source_of({
      {"chapter1", first},
      {"chapter2", header("Windows", "chapter3", 2)},
      {"chapter3", header("Echoes", std::nullopt, std::nullopt)},
      {"plantao1", header("Night", "plantao2", 0)},
      {"plantao2", header("Hour", std::nullopt, 0)},
      {"desktop-demo", header("Demo", std::nullopt, 0)},
  }));
}

std::vector<std::string> ids(const ChapterList& list) {
  std::vector<std::string> out;
  for (const auto& entry : list) out.push_back(entry.id);
  return out;
}

TEST(ChapterList, FollowsBothChainsAndNumbersTheNightShiftItself) {
  const ChapterList list = game_chapters();
  EXPECT_EQ(ids(list), (std::vector<std::string>{"chapter1", "chapter2", "chapter3", "plantao1", "plantao2"}));
  EXPECT_EQ(list[0].epigraph_text, "a line");
  EXPECT_EQ(list[0].epigraph_source, "someone");
  EXPECT_FALSE(list[1].epigraph_source);
  EXPECT_EQ(list[2].number, 3) << "the position in the list when the story gives none";
  EXPECT_EQ(list[3].number, 1);
  EXPECT_EQ(list[4].number, 2);
  EXPECT_TRUE(list[3].night_shift);
  EXPECT_FALSE(list[2].night_shift);
}

// A chapter already listed ends the chain, which keeps a loop from running forever. This holds
// across both chains: plantao1 points to chapter2, which the main chain has already taken, so the
// night chain stops after one entry.
TEST(ChapterList, ALoopOrAMissingStoryEndsTheChain) {
  auto looping = build_chapter_entries(source_of({
      {"chapter1", header("One", "chapter2", 1)},
      {"chapter2", header("Two", "chapter1", 2)},
      {"plantao1", header("Night", "chapter2", 0)},
  }));
  EXPECT_EQ(ids(looping), (std::vector<std::string>{"chapter1", "chapter2", "plantao1"}));
  auto broken = build_chapter_entries(source_of({{"chapter1", header("One", "chapter9", 1)}}));
  EXPECT_EQ(ids(broken), std::vector<std::string>{"chapter1"});
  EXPECT_TRUE(build_chapter_entries(source_of({})).empty());
}

// Winning chapter1 opens both chapter2 and the night shift. A recorded ending also opens the night
// shift, but not chapter2. A chapter outside the list, or any chapter with an empty list, counts
// as open.
TEST(ChapterList, ChaptersOpenAsThePreviousOneIsWon) {
  const ChapterList list = game_chapters();
  Campaign fresh;
  Campaign first_won;
  first_won.completed["chapter1"] = {};
  Campaign ending_only;
  ending_only.endings.insert("fugir");
  Campaign night_started = first_won;
  night_started.completed["plantao1"] = {};
  struct Case {
    const char* what;
    // A reference, so the campaigns above must be declared before the cases and outlive them.
    const Campaign& campaign;
    std::vector<std::string> open;
  };
  const Case cases[] = {
      {"nothing won", fresh, {"chapter1"}},
      {"chapter1 won", first_won, {"chapter1", "chapter2", "plantao1"}},
      {"an ending only", ending_only, {"chapter1", "plantao1"}},
      {"first night won", night_started, {"chapter1", "chapter2", "plantao1", "plantao2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ids(chapter_entries(c.campaign, list)), c.open) << c.what;
  EXPECT_TRUE(chapter_unlocked(fresh, "desktop-demo", list)) << "outside the list";
  EXPECT_TRUE(chapter_unlocked(fresh, "chapter3", {})) << "an empty list";
  // Marking chapter3 as a side chapter opens it although nothing has been won.
  ChapterList with_side = list;
  with_side[2].side = true;
  EXPECT_TRUE(chapter_unlocked(fresh, "chapter3", with_side));
}

// Portuguese gives day, month and full year with leading zeros; English gives month and day
// without them and a two-digit year. Short or empty text must not fail: "2026-0" keeps its year
// and gets 00 for month and day, and in English an empty date leaves both parts blank.
TEST(ChapterList, SavedDatesInBothLanguages) {
  using hv::save::format_saved_date;
  EXPECT_EQ(format_saved_date("2026-03-07T10:00:00Z", Language::pt_br), "07/03/2026");
  EXPECT_EQ(format_saved_date("2026-03-07T10:00:00Z", Language::en), "3/7/26");
  EXPECT_EQ(format_saved_date("2026-10-20T10:00:00Z", Language::en), "10/20/26");
  EXPECT_EQ(format_saved_date("", Language::pt_br), "00/00/0000");
  EXPECT_EQ(format_saved_date("", Language::en), "//00");
  EXPECT_EQ(format_saved_date("2026-0", Language::pt_br), "00/00/2026");
}

}  // namespace
