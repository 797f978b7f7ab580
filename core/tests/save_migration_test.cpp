/*
 * Checks how plain .json saves become sealed .sav files, both in the bulk pass over a folder and
 * on the separate path for autosave.json. The tests fill a temporary folder, run one conversion
 * and compare the full sorted list of names, so a stray or missing file fails too. Log lines count
 * as part of the result: one line after a conversion, none when nothing was converted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/save_migration.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace test_saves;
using Names = std::vector<std::string>;

const std::string chapter1 = save_json("chapter1");
const std::string chapter2 = save_json("chapter2", "2026-01-02T10:15:00Z");
const std::string campaign = R"({"endings":["fugir"]})";

TEST(SaveMigration, OldJsonSavesAreSealedAndKeptAsBackups) {
  TempFolder folder;
  const fs::path dir = folder.path();
  put_file(dir / "chapter1.json", chapter1);
  put_file(dir / "chapter2.json", chapter2);
  put_file(dir / "campaign.json", campaign);
  // This file and chapter4.json stay where they are: the first does not parse, the second parses
  // but names a chapter outside the game. Neither counts towards the 3 in the log line.
  put_file(dir / "chapter3.json", "{not json");
  put_file(dir / "chapter4.json", save_json("../outside"));
  put_file(dir / "settings.json", chapter1);  // not a chapter: no slot is made from its name
  // Backup number 1 is taken, so chapter1.json has to become chapter1.2.bak, while chapter2.json
  // still gets number 1.
  put_file(dir / "chapter1.1.bak", "an older backup");
  LogLines log;
  hv::save::convert_json_saves(dir, log.sink());
  EXPECT_EQ(names_in(dir), (Names{"campaign.1.bak", "campaign.sav", "chapter1.1.bak", "chapter1.2.bak", "chapter1.sav",
                                  "chapter2.1.bak", "chapter2.sav", "chapter3.json", "chapter4.json",
                                  "settings.json"}));
  EXPECT_EQ(opened(dir / "chapter1.sav"), chapter1) << "the old bytes, sealed as they were";
  EXPECT_EQ(opened(dir / "campaign.sav"), campaign);
  EXPECT_EQ(file_text(dir / "chapter1.2.bak"), chapter1);
  EXPECT_EQ(file_text(dir / "chapter1.1.bak"), "an older backup");
  EXPECT_EQ(log.lines, Names{"halvorsund: 3 arquivo(s) .json convertidos para .sav"});
}

TEST(SaveMigration, AnySavEntryStopsTheBulkConversion) {
  TempFolder folder;
  put_file(folder.path() / "chapter1.json", chapter1);
  // The content is no sealed save; the extension alone is enough to stop the pass.
  put_file(folder.path() / "x.sav", "unrelated");
  LogLines log;
  hv::save::convert_json_saves(folder.path(), log.sink());
  EXPECT_EQ(names_in(folder.path()), (Names{"chapter1.json", "x.sav"}));
  EXPECT_TRUE(log.lines.empty());
}

TEST(SaveMigration, AutosaveJsonKeepsTheNewerSave) {
  const std::string older = save_json("chapter2", "2026-01-01T00:00:00Z", "\"old\"");
  const std::string newer = save_json("chapter2", "2026-01-03T00:00:00Z", "\"new\"");
  struct Case {
    const char* what;
    std::optional<std::string> slot;  // sealed into chapter2.sav first
    std::string autosave;
    std::string slot_after;
    Names names;
  };
  // In the "equal times" case both texts are the same, so only the missing chapter2.1.bak shows
  // that the slot was kept. A damaged slot has no time to compare and loses even to the older
  // autosave.
  const Case cases[] = {
      {"no slot", std::nullopt, newer, newer, {"autosave.1.bak", "chapter2.sav"}},
      {"older autosave", sealed(newer), older, newer, {"autosave.1.bak", "chapter2.sav"}},
      {"equal times", sealed(older), older, older, {"autosave.1.bak", "chapter2.sav"}},
      {"newer autosave", sealed(older), newer, newer, {"autosave.1.bak", "chapter2.1.bak", "chapter2.sav"}},
      {"damaged slot", std::string("damaged"), older, older, {"autosave.1.bak", "chapter2.1.bak", "chapter2.sav"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path dir = folder.path();
    if (c.slot) put_file(dir / "chapter2.sav", *c.slot);
    put_file(dir / "autosave.json", c.autosave);
    LogLines log;
    hv::save::convert_autosave_json(dir, log.sink());
    EXPECT_EQ(names_in(dir), c.names) << c.what;
    EXPECT_EQ(opened(dir / "chapter2.sav"), c.slot_after) << c.what;
    // The autosave becomes a backup whichever side wins, so the losing text can still be found.
    EXPECT_EQ(file_text(dir / "autosave.1.bak"), c.autosave) << c.what;
    // Three names mean the slot was replaced, and its former bytes, damaged or not, must be in
    // chapter2.1.bak. Two names mean it was kept or never existed.
    if (c.slot && c.names.size() == 3) {
      EXPECT_EQ(file_text(dir / "chapter2.1.bak"), *c.slot) << c.what;
    }
    EXPECT_EQ(log.lines, Names{"halvorsund: autosave.json migrado para chapter2.sav"}) << c.what;
  }
}

TEST(SaveMigration, AutosaveJsonThatCannotBeUsedStays) {
  // One text does not parse, the other parses but names a path instead of a chapter. Both must
  // leave autosave.json under its own name, with no backup.
  for (const std::string& text : {std::string("{broken"), save_json("../etc/passwd")}) {
    TempFolder folder;
    put_file(folder.path() / "autosave.json", text);
    LogLines log;
    hv::save::convert_autosave_json(folder.path(), log.sink());
    EXPECT_EQ(names_in(folder.path()), Names{"autosave.json"}) << text;
    EXPECT_TRUE(log.lines.empty());
  }
}

}  // namespace
