/*
 * Checks what load_saves does with a folder when the game starts: it converts old files, reads the
 * slots and the campaign, catches up achievements and picks the chapter to start with. The folder
 * itself comes from choose_saves_folder, tested on its own with made-up environments. Time and
 * chapter list are passed in, so stamps and choices are the same in each run. The tests look at
 * both the returned session and the files left on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/saves_at_start.hpp"
#include "save/stored_time.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace test_saves;
using hv::save::ChapterList;
using hv::save::SavesEnvironment;

const std::int64_t now = *hv::save::parse_rfc3339("2026-03-01T18:04:09Z");

// The values go in by position. plantao1 repeats number 1 and differs from the numbered chapters
// in its last flag.
ChapterList chapters() {
  ChapterList list;
  for (int i = 1; i <= 3; ++i) list.push_back({"chapter" + std::to_string(i), "", {}, {}, {}, i, false, false});
  list.push_back({"plantao1", "", {}, {}, {}, 1, false, true});
  return list;
}

TEST(SavesAtStart, TheSavesFolderComesFromTheEnvironment) {
  struct Case {
    SavesEnvironment environment;
    const char* folder;
  };
  // The four settings are tried in order, and an empty one counts as unset: in the second case ""
  // falls through to /h. The first is used as it stands, while the others get a subfolder added.
  // With none set, the path is relative.
  const Case cases[] = {
      {{"/s", "/h", "/x", "/home/ana"}, "/s"},
      {{"", "/h", "/x", "/home/ana"}, "/h/saves"},
      {{std::nullopt, std::nullopt, "/x", "/home/ana"}, "/x/Halvorsund/saves"},
      {{std::nullopt, std::nullopt, "", "/home/ana"}, "/home/ana/.local/share/Halvorsund/saves"},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt}, "Halvorsund/saves"},
  };
  for (const auto& c : cases) EXPECT_EQ(hv::save::choose_saves_folder(c.environment), fs::path(c.folder));
}

TEST(SavesAtStart, FirstStartCreatesNothing) {
  TempFolder folder;
  const fs::path saves = folder.path() / "saves";
  LogLines log;
  auto start = hv::save::load_saves(saves, now, chapters(), log.sink());
  // Loading must not create the folder merely by looking for saves in it.
  EXPECT_FALSE(fs::exists(saves));
  EXPECT_TRUE(start.session.slots.empty());
  EXPECT_EQ(start.session.campaign, hv::save::Campaign{});
  EXPECT_EQ(start.start_chapter, "chapter1");
  // Even an empty chapter list gives a start chapter.
  EXPECT_EQ(hv::save::load_saves(saves, now, {}, log.sink()).start_chapter, "chapter1");
  EXPECT_TRUE(log.lines.empty());
}

TEST(SavesAtStart, AnUnusableCampaignIsMovedAsideNotOverwritten) {
  TempFolder folder;
  put_file(folder.path() / "campaign.sav", "a damaged campaign");
  LogLines log;
  auto start = hv::save::load_saves(folder.path(), now, chapters(), log.sink());
  EXPECT_EQ(start.session.campaign, hv::save::Campaign{});
  // The default campaign is not written in place of the damaged one; the only file left is the
  // renamed original.
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"campaign.sav.20260301T180409Z.bad"});
  EXPECT_EQ(file_text(folder.path() / "campaign.sav.20260301T180409Z.bad"), "a damaged campaign");
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SavesAtStart, TheStartChapterIsTheLatestSaveElseTheFurthestOpenChapter) {
  {
    TempFolder folder;
    put_file(folder.path() / "chapter1.sav", sealed(save_json("chapter1", "2026-02-28T18:00:00Z")));
    put_file(folder.path() / "chapter2.sav", sealed(save_json("chapter2", "2026-03-01T17:00:00Z")));
    LogLines log;
    EXPECT_EQ(hv::save::load_saves(folder.path(), now, chapters(), log.sink()).start_chapter, "chapter2");
  }
  {
    TempFolder folder;
    // chapter3 is put down first, so neither the order of writing nor the time can settle the
    // choice; the greater slot name does.
    put_file(folder.path() / "chapter3.sav", sealed(save_json("chapter3", "2026-02-28T18:00:00Z")));
    put_file(folder.path() / "chapter2.sav", sealed(save_json("chapter2", "2026-02-28T18:00:00Z")));
    LogLines log;
    EXPECT_EQ(hv::save::load_saves(folder.path(), now, chapters(), log.sink()).start_chapter, "chapter3")
        << "equal times: the later slot name";
  }
  {
    TempFolder folder;
    // There are no slots, so the campaign decides: chapters 1 and 2 are done, which leaves
    // chapter3 as the furthest open one. The finished plantao1 does not change that.
    put_file(folder.path() / "campaign.sav",
             sealed(R"({"completed":{"chapter1":{"marks":{},"finishedAt":"2026-01-01T00:00:00Z"},)"
                    R"("chapter2":{"marks":{},"finishedAt":"2026-01-02T00:00:00Z"},)"
                    R"("plantao1":{"marks":{},"finishedAt":"2026-01-02T00:00:00Z"}}})"));
    LogLines log;
    auto start = hv::save::load_saves(folder.path(), now, chapters(), log.sink());
    EXPECT_EQ(start.start_chapter, "chapter3");
    // The campaign alone earns c1, c2 and pl.1: caught up and written, not queued.
    EXPECT_EQ(start.session.campaign.achievements.size(), 3u);
    // Caught-up achievements are stamped with the time of this start, not with the finishedAt of
    // their chapter.
    EXPECT_EQ(start.session.campaign.achievements.at("c1"), "2026-03-01T18:04:09Z");
    EXPECT_TRUE(start.session.new_achievements.empty());
    // Reads the file again to show that the catch-up reached the disk as well as the session.
    EXPECT_EQ(hv::save::parse_campaign(opened(folder.path() / "campaign.sav"))->achievements.size(), 3u);
  }
}

TEST(SavesAtStart, OldSavesAreConvertedBeforeTheSlotsAreRead) {
  TempFolder folder;
  // The bulk pass has to run before the autosave is converted. The autosave creates chapter3.sav,
  // and any .sav file in the folder would stop the bulk pass and leave chapter2.json behind. The
  // order of the two log lines below shows this.
  put_file(folder.path() / "chapter2.json", save_json("chapter2"));
  put_file(folder.path() / "autosave.json", save_json("chapter3", "2026-02-01T00:00:00Z"));
  LogLines log;
  auto start = hv::save::load_saves(folder.path(), now, chapters(), log.sink());
  EXPECT_EQ(start.session.slots.size(), 2u);
  // The migrated autosave, saved on 1 February, is newer than chapter2 from 2 January, so its
  // chapter is chosen.
  EXPECT_EQ(start.start_chapter, "chapter3");
  EXPECT_EQ(names_in(folder.path()),
            (std::vector<std::string>{"autosave.1.bak", "chapter2.1.bak", "chapter2.sav", "chapter3.sav"}));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"halvorsund: 1 arquivo(s) .json convertidos para .sav",
                                                 "halvorsund: autosave.json migrado para chapter3.sav"}));
}

}  // namespace
