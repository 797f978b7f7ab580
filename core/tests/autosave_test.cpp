/*
 * Checks what autosave leaves on disk, in the session and in the log for running, won and lost
 * games. Each test builds a Pass, which joins a temporary folder, a session, a log and a file
 * system whose renames can be made to fail. Calling run several times on one Pass plays successive
 * saves of one sitting, since the session carries over. The tests then compare the files read back
 * from disk with the session's index, which must agree even after a failed write.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "save/autosave.hpp"
#include "save/stored_time.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace test_saves;
using hv::save::GameFacts;
using hv::save::GamePhase;
using hv::save::IoError;
using hv::Status;

const std::int64_t now = *hv::save::parse_rfc3339("2026-03-01T18:04:09Z");

// The real file system, where moving a file onto one of the named targets
// fails, and every finished write is counted.
class BlockingFileSystem final : public hv::save::FileSystem {
 public:
  // Names are compared without their folder, and only against the target of a rename.
  std::set<std::string> blocked;
  std::vector<std::string> written;

  Status<IoError> create_directories(const fs::path& folder) override { return real().create_directories(folder); }
  hv::Result<hv::save::FileHandle, IoError> create_truncated(const fs::path& file) override {
    return real().create_truncated(file);
  }
  hv::Result<std::size_t, IoError> write_some(hv::save::FileHandle file, hv::save::ByteView bytes) override {
    return real().write_some(file, bytes);
  }
  Status<IoError> sync(hv::save::FileHandle file) override { return real().sync(file); }
  Status<IoError> close(hv::save::FileHandle file) override { return real().close(file); }
  Status<IoError> rename(const fs::path& from, const fs::path& to) override {
    // The failure comes before the real rename, so whatever file already stood at the target stays
    // unchanged.
    if (blocked.contains(to.filename())) return hv::failure(hv::save::io_error(EROFS));
    // Refused renames return before this, so the list holds only targets that were let through.
    written.push_back(to.filename());
    return real().rename(from, to);
  }
  Status<IoError> sync_directory(const fs::path& folder) override { return real().sync_directory(folder); }
  Status<IoError> remove(const fs::path& file) override { return real().remove(file); }

 private:
  static hv::save::FileSystem& real() { return hv::save::system_file_system(); }
};

// Clock and deadline are fixed so that the checkpoint cases can be worked out by hand. The 1970
// stamp differs from the test's own time, which shows whether autosave replaced it.
GameFacts game(GamePhase phase, std::vector<std::string> commands) {
  GameFacts g;
  g.save.chapter = "chapter1";
  g.save.language = hv::story::Language::en;
  g.save.version = 2;
  g.save.commands = std::move(commands);
  g.save.clock = 700;
  g.save.saved_at = "1970-01-01T00:00:00Z";
  g.phase = phase;
  g.deadline = 1020;
  return g;
}

// The folder is declared first, so it is destroyed after the members that follow it. The
// constructor only names the saves folder and does not create it, so the first save starts without
// one.
struct Pass {
  TempFolder folder;
  hv::save::SaveSession session;
  BlockingFileSystem file_system;
  LogLines log;

  Pass() { session.saves_folder = folder.path() / "saves"; }
  // The result is the message for the player, if there is one; a logged failure does not always
  // return one.
  std::optional<std::string> run(const GameFacts& g, std::int64_t at = now) {
    return hv::save::autosave(session, g, at, log.sink(), file_system);
  }
  fs::path slot() const { return session.saves_folder / "chapter1.sav"; }
  fs::path campaign_file() const { return session.saves_folder / "campaign.sav"; }
};

TEST(Autosave, RunningGameKeepsItsWholeHistoryInTheSlot) {
  Pass pass;
  pass.run(game(GamePhase::prologue, {}));
  EXPECT_FALSE(fs::exists(pass.slot())) << "no slot before the first command";

  pass.run(game(GamePhase::playing, {"ls"}));
  auto saved = hv::save::parse_save(opened(pass.slot()));
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->commands, std::vector<std::string>{"ls"});
  EXPECT_EQ(saved->saved_at, "2026-03-01T18:04:09Z");
  // The session's copy must equal the slot read back from disk, not merely hold the same commands.
  EXPECT_EQ(pass.session.slots.at("chapter1"), saved.value());
  EXPECT_FALSE(fs::exists(pass.campaign_file())) << "the campaign did not change";

  // A time before 1970 is not used as a stamp: the slot keeps the 1970 value that came with the
  // game facts.
  pass.run(game(GamePhase::playing, {"ls", "cat x"}), -100);
  EXPECT_EQ(pass.session.slots.at("chapter1").saved_at, "1970-01-01T00:00:00Z");
}

TEST(Autosave, WinningRecordsTheCampaignThenRemovesTheSlot) {
  Pass pass;
  // A slot has to exist first, or its absence after the win would prove nothing.
  pass.run(game(GamePhase::playing, {"ls"}));
  auto won = game(GamePhase::won, {"ls", "escape"});
  won.marks = {{"furtiva", "sim"}};
  EXPECT_FALSE(pass.run(won));
  EXPECT_FALSE(fs::exists(pass.slot()));
  EXPECT_FALSE(pass.session.slots.contains("chapter1"));
  auto campaign = hv::save::parse_campaign(opened(pass.campaign_file()));
  ASSERT_TRUE(campaign.ok());
  EXPECT_TRUE(campaign->completed.contains("chapter1"));
  EXPECT_EQ(pass.session.new_achievements, (std::vector<std::string>{"c1", "furtiva", "sem.dicas"}));

  // Clearing the list leaves only the second pass to be counted. The same win a minute later must
  // write nothing and keep the first finishing time.
  pass.file_system.written.clear();
  pass.run(won, now + 60);
  EXPECT_TRUE(pass.file_system.written.empty()) << "no second chapter-end record";
  EXPECT_EQ(pass.session.campaign.completed.at("chapter1").finished_at, "2026-03-01T18:04:09Z");
}

TEST(Autosave, AWinIsNeverLostWithItsSlot) {
  Pass pass;
  pass.run(game(GamePhase::playing, {"ls"}));
  // Only the campaign file is blocked, so the slot could be removed; that it stays shows that
  // removal waits for the campaign record.
  pass.file_system.blocked = {"campaign.sav"};
  EXPECT_TRUE(pass.run(game(GamePhase::won, {"ls", "escape"})));
  EXPECT_TRUE(fs::exists(pass.slot())) << "the slot stays until the win is on disk";
  EXPECT_TRUE(pass.session.slots.contains("chapter1"));
  EXPECT_FALSE(fs::exists(pass.campaign_file()));

  // The same win is passed again once writing works: the failed attempt must not count as
  // recorded, so this pass writes the campaign and then removes the slot.
  pass.file_system.blocked.clear();
  EXPECT_FALSE(pass.run(game(GamePhase::won, {"ls", "escape"})));
  EXPECT_TRUE(hv::save::parse_campaign(opened(pass.campaign_file()))->completed.contains("chapter1"));
  EXPECT_FALSE(fs::exists(pass.slot()));
}

TEST(Autosave, ALostGameGoesBackToItsCheckpoint) {
  // An empty slot field means that no slot may remain after the defeat; otherwise it lists the
  // commands the slot must hold.
  struct Case {
    const char* what;
    std::optional<hv::save::GameCheckpoint> checkpoint;
    std::optional<std::int64_t> stop_at;
    std::optional<std::vector<std::string>> slot;
  };
  // The deadline is 1020. A checkpoint at 995 leaves 25, so "retry" is added after its commands;
  // one at 990 leaves 30, which is enough without it. At 1030 the time is already past and "retry"
  // is added too. A fixed stop or a missing clock prevents it even with little time left. A count
  // of 9 keeps all three commands, and a count of 0 leaves no slot.
  const Case cases[] = {
      {"25 minutes left", hv::save::GameCheckpoint{2, 995}, std::nullopt, {{"a", "b", "retry"}}},
      {"30 minutes left", hv::save::GameCheckpoint{2, 990}, std::nullopt, {{"a", "b"}}},
      {"past the deadline", hv::save::GameCheckpoint{2, 1030}, std::nullopt, {{"a", "b", "retry"}}},
      {"a fixed stop", hv::save::GameCheckpoint{2, 995}, 1000, {{"a", "b"}}},
      {"no clock recorded", hv::save::GameCheckpoint{2, std::nullopt}, std::nullopt, {{"a", "b"}}},
      {"count beyond the history", hv::save::GameCheckpoint{9, 0}, std::nullopt, {{"a", "b", "c"}}},
      {"checkpoint at the start", hv::save::GameCheckpoint{0, 995}, std::nullopt, std::nullopt},
      {"no checkpoint", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Pass pass;
    // This first save puts a slot in place, so the cases without a checkpoint to return to must
    // actually remove it.
    pass.run(game(GamePhase::playing, {"a"}));
    auto lost = game(GamePhase::lost, {"a", "b", "c"});
    lost.checkpoint = c.checkpoint;
    lost.stop_at = c.stop_at;
    pass.run(lost);
    if (!c.slot) {
      EXPECT_FALSE(fs::exists(pass.slot())) << c.what;
      EXPECT_FALSE(pass.session.slots.contains("chapter1")) << c.what;
      continue;
    }
    auto saved = hv::save::parse_save(opened(pass.slot()));
    ASSERT_TRUE(saved.ok()) << c.what;
    EXPECT_EQ(saved->commands, *c.slot) << c.what;
    // Only the history goes back to the checkpoint; the clock stays at the 700 of the lost game.
    EXPECT_EQ(saved->clock, 700u) << "the clock at the defeat";
  }
}

TEST(Autosave, FailedWritesAreLoggedEveryTimeAndShownOnce) {
  Pass pass;
  pass.file_system.blocked = {"chapter1.sav", "campaign.sav"};
  auto first = pass.run(game(GamePhase::playing, {"ls"}));
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, hv::save::io_error(EROFS).text);
  // The second failure in a row returns no message, yet the log below holds both lines.
  EXPECT_FALSE(pass.run(game(GamePhase::playing, {"ls", "pwd"})));
  EXPECT_EQ(pass.log.lines, std::vector<std::string>(2, "halvorsund: falha ao salvar: " + *first));
  // Nothing reached the disk, so the index must not claim a slot.
  EXPECT_TRUE(pass.session.slots.empty());

  pass.file_system.blocked.clear();
  pass.run(game(GamePhase::playing, {"ls", "pwd", "whoami"}));
  EXPECT_EQ(pass.session.slots.at("chapter1").commands.size(), 3u);
  // Blocking again after a good save tests a different case: an older slot exists, and both the
  // index and the file must keep its three commands instead of the four that failed.
  pass.file_system.blocked = {"chapter1.sav"};
  pass.run(game(GamePhase::playing, {"ls", "pwd", "whoami", "id"}));
  EXPECT_EQ(pass.session.slots.at("chapter1").commands.size(), 3u) << "the index keeps what reached the disk";
  EXPECT_EQ(hv::save::parse_save(opened(pass.slot()))->commands.size(), 3u);
}

}  // namespace
