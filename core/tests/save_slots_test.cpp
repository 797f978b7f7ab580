/*
 * Checks the slot files of a saves folder: which ones enter the index, what happens to those that
 * do not open, and how slots are written, removed and given an age text. read_slot_index takes the
 * current time as an argument, so the names of files moved aside can be foretold exactly. A bad
 * slot file is renamed with its bytes intact, never deleted at once, and only the newest three
 * copies of a slot stay. File names and chapters are both held to the game's own list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/sav_crypto.hpp"
#include "save/save_slots.hpp"
#include "save/stored_time.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace test_saves;
using hv::save::read_slot_index;

// Appears in the names of moved files as 20261231T131727Z.
const std::int64_t now = *hv::save::parse_rfc3339("2026-12-31T13:17:27Z");

TEST(SaveSlots, OnlyCatalogueSlotFilesEnterTheIndex) {
  TempFolder folder;
  const fs::path dir = folder.path();
  put_file(dir / "chapter1.sav", sealed(save_json("chapter1")));
  // From here on, all but plantao2.sav must be passed over without a move or a log line: the
  // campaign file, a bare extension, upper case, a further extension, a name that is no slot, and
  // a folder.
  put_file(dir / "campaign.sav", sealed(save_json("chapter2")));
  put_file(dir / ".sav", sealed(save_json("chapter3")));
  put_file(dir / "chapter4.SAV", sealed(save_json("chapter4")));
  put_file(dir / "chapter5.sav.bak", sealed(save_json("chapter5")));
  put_file(dir / "notes.sav", sealed(save_json("chapter1")));
  put_file(dir / "plantao2.sav", sealed(save_json("plantao1")));
  fs::create_directory(dir / "plantao3.sav");
  LogLines log;
  auto index = read_slot_index(dir, now, log.sink());
  std::vector<std::string> keys;
  for (const auto& [key, save] : index) keys.push_back(key);
  // A slot whose file name and chapter differ enters under its file name.
  EXPECT_EQ(keys, (std::vector<std::string>{"chapter1", "plantao2"}));
  EXPECT_EQ(index.at("plantao2").chapter, "plantao1");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(names_in(dir).size(), 8u) << "nothing was moved";
}

TEST(SaveSlots, UnusableSlotFilesAreMovedAsideBeforeAnythingOverwritesThem) {
  const std::string good = sealed(save_json("chapter1"));
  std::string tampered = good;
  // Flipping one bit always changes the byte but not the length, so the refusal has to come from
  // the content check.
  tampered[tampered.size() / 2] = static_cast<char>(tampered[tampered.size() / 2] ^ 0x10);
  // Gives a well-formed container that still must not open with the default key.
  hv::save::SavKey foreign_key{};
  foreign_key.fill(0x42);
  // The first three do not open at all. The last two open, but one lacks required members and the
  // other names a chapter outside the game; they are moved aside just the same.
  const std::pair<const char*, std::string> cases[] = {
      {"tampered byte", tampered},
      {"truncated", good.substr(0, good.size() - 3)},
      {"foreign key", std::string(hv::save::as_text(hv::save::seal_sav(save_json("chapter1"), foreign_key)))},
      {"not a saved game", sealed("{\"chapter\":\"chapter1\"}")},
      {"chapter outside the catalogue", sealed(save_json("../../outside"))},
  };
  for (const auto& [what, bytes] : cases) {
    TempFolder folder;
    put_file(folder.path() / "chapter1.sav", bytes);
    LogLines log;
    EXPECT_TRUE(read_slot_index(folder.path(), now, log.sink()).empty()) << what;
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"chapter1.sav.20261231T131727Z.bad"}) << what;
    // The moved file must equal the original byte for byte, even when it was unreadable.
    EXPECT_EQ(file_text(folder.path() / "chapter1.sav.20261231T131727Z.bad"), bytes) << what;
    ASSERT_EQ(log.lines.size(), 1u) << what;
    EXPECT_EQ(log.lines[0], "halvorsund: save ilegível chapter1.sav guardado como chapter1.sav.20261231T131727Z.bad");
  }
}

TEST(SaveSlots, OnlyTheNewestFewCopiesOfASlotAreKept) {
  TempFolder folder;
  LogLines log;
  // Makes copies one hour apart, stamped 13:17:27 to 17:17:27. The sixth one below shares the
  // second of the fifth and gets "-2" instead of replacing it.
  for (int i = 0; i < 5; ++i) {
    put_file(folder.path() / "chapter2.sav", "damaged " + std::to_string(i));
    read_slot_index(folder.path(), now + 3600 * i, log.sink());
  }
  put_file(folder.path() / "chapter2.sav", "damaged again");
  read_slot_index(folder.path(), now + 3600 * 4, log.sink());  // same second as the last copy
  // Three copies remain. "-" sorts before "." in bytes, so the newer "-2" copy is listed ahead of
  // the one it follows.
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{
                                         "chapter2.sav.20261231T161727Z.bad",
                                         "chapter2.sav.20261231T171727Z-2.bad",
                                         "chapter2.sav.20261231T171727Z.bad",
                                     }));
  EXPECT_EQ(file_text(folder.path() / "chapter2.sav.20261231T171727Z-2.bad"), "damaged again");
}

TEST(SaveSlots, WritingASlotNamesItAfterItsChapterOnly) {
  TempFolder folder;
  auto save = hv::save::parse_save(save_json("chapter3")).value();
  ASSERT_TRUE(hv::save::write_save_slot(folder.path(), save).ok());
  EXPECT_EQ(opened(folder.path() / "chapter3.sav"), hv::save::save_text(save));

  // A chapter becomes a file name, so a path in it has to be refused before anything is written.
  save.chapter = "../escape";
  auto refused = hv::save::write_save_slot(folder.path(), save);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().text, "not a chapter of this game: ../escape");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"chapter3.sav"});

  // The entry still holds the refused chapter "../escape"; the file removed is chosen by the key
  // chapter3.
  hv::save::SaveSlotIndex index{{"chapter3", save}};
  hv::save::remove_save_slot(folder.path(), index, "chapter3");
  hv::save::remove_save_slot(folder.path(), index, "chapter3");  // already gone: ignored
  EXPECT_TRUE(index.empty());
  EXPECT_TRUE(names_in(folder.path()).empty());
}

TEST(SaveSlots, AgeTextsInBothLanguages) {
  const std::int64_t saved = *hv::save::parse_rfc3339("2026-03-07T10:00:00Z");
  struct Case {
    std::int64_t age;
    const char* pt;
    const char* en;
  };
  // The ages sit on both sides of each change of unit. Units are rounded down, so 119 seconds is
  // still 1 minute, and a time in the future reads as now. From 2592000 seconds, which is 30 days,
  // the date of the save is shown, day first in Portuguese and month first in English.
  const Case cases[] = {
      {-5, "agora", "now"},
      {59, "agora", "now"},
      {60, "há 1 minuto", "1 minute ago"},
      {119, "há 1 minuto", "1 minute ago"},
      {3599, "há 59 minutos", "59 minutes ago"},
      {3600, "há 1 hora", "1 hour ago"},
      {86399, "há 23 horas", "23 hours ago"},
      {86400, "ontem", "yesterday"},
      {172800, "há 2 dias", "2 days ago"},
      {2591999, "há 29 dias", "29 days ago"},
      {2592000, "07/03/2026", "3/7/26"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hv::save::relative_age_text("2026-03-07T10:00:00Z", false, saved + c.age), c.pt) << c.age;
    EXPECT_EQ(hv::save::relative_age_text("2026-03-07T10:00:00Z", true, saved + c.age), c.en) << c.age;
  }
  // A stored time that does not parse gives an empty text, not an error.
  EXPECT_EQ(hv::save::relative_age_text("yesterday", true, saved), "");
}

}  // namespace
