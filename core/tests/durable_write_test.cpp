/*
 * Checks that a durable write leaves either the whole old file or the whole new one, using real
 * files in temporary folders. Most tests pass write_file_durably a FaultyFileSystem, which
 * forwards to the real file system but fails a chosen step, shortens writes or interrupts them;
 * the test then reads back the target and lists its folder. The last test uses no injected faults:
 * it forks a writer, kills it, and checks that the target still opens as one complete save of the
 * current round.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "save/durable_write.hpp"
#include "save/sav_container.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using hv::save::Bytes;
using hv::save::ByteView;
using hv::save::FileHandle;
using hv::save::IoError;
using hv::Status;

// The fallback text equals none of the contents written here, so a missing file fails a comparison
// instead of stopping the test.
std::string read_text(const fs::path& file) {
  auto bytes = hv::save::read_file_bytes(file);
  return bytes ? std::string(hv::save::as_text(bytes.value())) : std::string("<unreadable>");
}

// Directory order is unspecified, hence the sort. Names starting with a dot are listed too, so a
// leftover temporary file shows up.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One value for each overridden operation of FaultyFileSystem. Failure labels print the number, so
// step 2 is write.
enum class Step { create_directories, create_truncated, write, sync, close, rename, sync_directory, remove };

// The real file system, with one step made to fail and writes cut into small
// pieces so that a failing write leaves a partly written temporary file.
class FaultyFileSystem final : public hv::save::FileSystem {
 public:
  // Empty means that no step fails, because an empty optional equals no step.
  std::optional<Step> failing;
  std::optional<Step> also_failing;
  // The error number for every injected fault, whichever of the two steps raises it.
  int code = EIO;
  // With 7 bytes a call, the 1000 bytes of new_content take 143 calls, the last one of 6 bytes.
  std::size_t write_limit = 7;
  // Counts down: this many write calls report EINTR before writes go through.
  int interrupted_writes = 0;
  bool zero_writes = false;
  std::vector<fs::path> created;

  Status<IoError> create_directories(const fs::path& folder) override {
    if (fails(Step::create_directories)) return injected();
    return real().create_directories(folder);
  }
  hv::Result<FileHandle, IoError> create_truncated(const fs::path& file) override {
    // Recorded before the fault check, so a test can see the path even when the creation fails.
    created.push_back(file);
    if (fails(Step::create_truncated)) return injected();
    return real().create_truncated(file);
  }
  hv::Result<std::size_t, IoError> write_some(FileHandle file, ByteView bytes) override {
    ++writes_;
    // The first two calls go through, so with the default limit 14 bytes are already in the
    // temporary file when the fault comes. Every later call fails as well.
    if (fails(Step::write) && writes_ >= 3) return injected();
    if (interrupted_writes > 0) {
      --interrupted_writes;
      return hv::failure(hv::save::io_error(EINTR));
    }
    // Reports success with no progress, which a careless loop would repeat for ever.
    if (zero_writes) return std::size_t{0};
    return real().write_some(file, bytes.first(std::min(bytes.size(), write_limit)));
  }
  Status<IoError> sync(FileHandle file) override {
    if (fails(Step::sync)) return injected();
    return real().sync(file);
  }
  Status<IoError> close(FileHandle file) override {
    auto closed = real().close(file);  // the descriptor is gone even when close reports an error
    if (fails(Step::close)) return injected();
    return closed;
  }
  Status<IoError> rename(const fs::path& from, const fs::path& to) override {
    if (fails(Step::rename)) return injected();
    return real().rename(from, to);
  }
  Status<IoError> sync_directory(const fs::path& folder) override {
    if (fails(Step::sync_directory)) return injected();
    return real().sync_directory(folder);
  }
  Status<IoError> remove(const fs::path& file) override {
    if (fails(Step::remove)) return injected();
    return real().remove(file);
  }

 private:
  // Never reset, so each write under test needs a fresh object for the third-call rule to hold.
  int writes_ = 0;
  bool fails(Step step) const { return failing == step || also_failing == step; }
  hv::Failure<IoError> injected() const { return hv::failure(hv::save::io_error(code)); }
  static hv::save::FileSystem& real() { return hv::save::system_file_system(); }
};

const std::string old_content = "the complete old save";
// Longer than the old content and made of one letter, so a cut or mixed file matches neither text.
const std::string new_content(1000, 'n');

enum class After { old_file, new_file };

// A step to fail, the error it reports, and which content the target must hold afterwards.
struct Fault {
  Step step;
  int code;
  After target;
};

// Whatever step fails, the target is whole (old before the rename, new after
// it), the first error comes back, and no temporary file stays behind.
TEST(DurableWrite, AFaultAtAnyStepLeavesTheTargetWholeAndNoTemporaryFile) {
  // The rename is the dividing line: a fault up to and including it keeps the old file, while a
  // failed sync of the directory comes when the new file is already in place.
  const Fault faults[] = {
      {Step::create_directories, EACCES, After::old_file},
      {Step::create_truncated, EMFILE, After::old_file},
      {Step::write, ENOSPC, After::old_file},
      {Step::sync, EIO, After::old_file},
      {Step::close, EDQUOT, After::old_file},
      {Step::rename, EBUSY, After::old_file},
      {Step::sync_directory, EIO, After::new_file},
  };
  for (const auto& fault : faults) {
    // Without an old file, a fault before the rename must leave no target at all.
    for (const bool target_existed : {true, false}) {
      TempFolder folder;
      const fs::path target = folder.path() / "chapter1.sav";
      if (target_existed) {
        ASSERT_TRUE(hv::save::write_file_durably(target, hv::save::as_bytes(old_content)));
      }
      FaultyFileSystem faulty;
      faulty.failing = fault.step;
      faulty.code = fault.code;
      const std::string label = "step " + std::to_string(static_cast<int>(fault.step)) +
                                (target_existed ? ", over an old file" : ", no old file");

      auto written = hv::save::write_file_durably(target, hv::save::as_bytes(new_content), faulty);

      ASSERT_FALSE(written.ok()) << label;
      EXPECT_EQ(written.error().code, fault.code) << label;
      EXPECT_EQ(written.error().text, hv::save::io_error(fault.code).text) << label;
      if (fault.target == After::new_file) {
        EXPECT_EQ(read_text(target), new_content) << label;
      } else if (target_existed) {
        EXPECT_EQ(read_text(target), old_content) << label;
      } else {
        EXPECT_FALSE(fs::exists(target)) << label;
      }
      // For example, a failed directory sync with no old file still leaves one entry, the new
      // file.
      const bool target_there = target_existed || fault.target == After::new_file;
      // The exact list is compared, so a temporary file left behind fails here.
      EXPECT_EQ(entries(folder.path()), target_there ? std::vector<std::string>{"chapter1.sav"}
                                                     : std::vector<std::string>{})
          << label;
    }
  }
}

// The write fails partway and then the removal of the temporary file fails too. The folder is not
// listed, since the temporary file cannot be removed in this case.
TEST(DurableWrite, AFailedCleanUpDoesNotHideTheFirstError) {
  TempFolder folder;
  const fs::path target = folder.path() / "campaign.sav";
  ASSERT_TRUE(hv::save::write_file_durably(target, hv::save::as_bytes(old_content)));
  FaultyFileSystem faulty;
  faulty.failing = Step::write;
  faulty.also_failing = Step::remove;
  faulty.code = ENOSPC;
  auto written = hv::save::write_file_durably(target, hv::save::as_bytes(new_content), faulty);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().code, ENOSPC);
  EXPECT_EQ(read_text(target), old_content);
}

struct Writes {
  const char* name;
  int interrupted;
  bool zero;
  bool succeeds;
};

TEST(DurableWrite, PartialAndInterruptedWritesAreCarriedOnOrReported) {
  // The first case relies on the 7-byte limit alone. In the second, three calls report EINTR and
  // the fourth starts the data. In the third, a call that takes 0 bytes must end the write with an
  // error.
  const Writes cases[] = {
      {"short writes", 0, false, true},
      {"interrupted writes are repeated", 3, false, true},
      {"a write that takes nothing fails", 0, true, false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path target = folder.path() / "chapter1.sav";
    ASSERT_TRUE(hv::save::write_file_durably(target, hv::save::as_bytes(old_content)));
    FaultyFileSystem faulty;
    faulty.interrupted_writes = c.interrupted;
    faulty.zero_writes = c.zero;
    auto written = hv::save::write_file_durably(target, hv::save::as_bytes(new_content), faulty);
    EXPECT_EQ(written.ok(), c.succeeds) << c.name;
    EXPECT_EQ(read_text(target), c.succeeds ? new_content : old_content) << c.name;
    // No step is set to fail here, so this text comes from the writer itself and not from an
    // injected error.
    if (!c.succeeds) {
      EXPECT_EQ(written.error().text, "failed to write whole buffer") << c.name;
    }
    EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"chapter1.sav"}) << c.name;
  }
}

TEST(DurableWrite, CreatesMissingFoldersAndWritesEmptyFiles) {
  TempFolder folder;
  const fs::path target = folder.path() / "saves" / "deeper" / "chapter1.sav";
  ASSERT_TRUE(hv::save::write_file_durably(target, hv::save::as_bytes(new_content)));
  EXPECT_EQ(read_text(target), new_content);
  // Writing nothing over the 1000 bytes must leave a file of size 0, not keep the old one.
  ASSERT_TRUE(hv::save::write_file_durably(target, {}));
  EXPECT_TRUE(fs::is_regular_file(target));
  EXPECT_EQ(fs::file_size(target), 0u);
  EXPECT_EQ(entries(target.parent_path()), std::vector<std::string>{"chapter1.sav"});
}

TEST(DurableWrite, TemporaryFileLiesBesideTheTarget) {
  struct Name {
    fs::path target;
    fs::path temp;
  };
  // The temporary name is a dot, the file name, the process id and .tmp. A target without a folder
  // gets "." as its folder, a byte that is not UTF-8 becomes the replacement character, and an
  // empty file name leaves just the two dots. The literals are split because the b would otherwise
  // be read as part of the hex escape.
  const Name names[] = {
      {"saves/chapter1.sav", "saves/.chapter1.sav.4242.tmp"},
      {"chapter1.sav", "./.chapter1.sav.4242.tmp"},
      {"saves/a\xff" "b.sav", "saves/.a\xEF\xBF\xBD" "b.sav.4242.tmp"},
      {"saves/", "saves/..4242.tmp"},
  };
  for (const auto& name : names) EXPECT_EQ(hv::save::durable_temp_path(name.target, 4242), name.temp) << name.target;

  // The write itself uses this process's id.
  FaultyFileSystem faulty;
  // Stopping at the creation keeps this relative target from leaving a file in the working
  // directory.
  faulty.failing = Step::create_truncated;
  EXPECT_FALSE(hv::save::write_file_durably("chapter1.sav", {}, faulty).ok());
  EXPECT_EQ(faulty.created, std::vector<fs::path>{hv::save::durable_temp_path("chapter1.sav", ::getpid())});
}

// A save whose text tells which round and generation wrote it, and whose
// length changes with both, so a file made of two writes cannot pass as one.
std::string generation_text(int round, unsigned generation) {
  // The two numbers come first so that is_generation can read them back and rebuild the rest.
  std::string text = std::to_string(round) + " " + std::to_string(generation) + "\n";
  // The seed depends only on round and generation, so the same pair gives the same text in the
  // writer and in the checking process.
  std::mt19937 filler(static_cast<unsigned>(round) * 100003u + generation);
  // Between 20000 and 59999 characters.
  const std::size_t length = 20000 + filler() % 40000;
  while (text.size() < length) text += static_cast<char>('a' + filler() % 26);
  return text;
}

// Builds the expected text again from the numbers in the first line and compares all of it, so one
// changed, missing or extra character is enough to refuse.
bool is_generation(const std::string& text) {
  int round = -1;
  unsigned generation = 0;
  if (std::sscanf(text.c_str(), "%d %u", &round, &generation) != 2) return false;
  return text == generation_text(round, generation);
}

// Writes generation after generation of one round, telling the parent through
// the pipe after each finished write.
[[noreturn]] void write_generations_until_killed(const fs::path& target, int round, int done_pipe) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Has no end of its own: the child stops by the parent's signal or by exit code 3 or 4 after a
  // failure. _exit skips the exit handlers and stream buffers copied from the test process.
  for (unsigned generation = 1;; ++generation) {
    if (!hv::save::write_file_durably(target, hv::save::seal_sav(generation_text(round, generation)))) _exit(3);
    if (::write(done_pipe, "w", 1) != 1) _exit(4);
  }
}

// A process killed at any moment of a write leaves a target that opens and
// holds one complete save. Each kill comes at a random moment after the
// round's first write, so the target must hold a save of this round.
TEST(DurableWrite, SurvivesAWriterKilledAtRandomMoments) {
  TempFolder folder;
  const fs::path target = folder.path() / "chapter1.sav";
  // A valid save of round 0, so even the first round replaces an existing file.
  ASSERT_TRUE(hv::save::write_file_durably(target, hv::save::seal_sav(generation_text(0, 0))));
  // A fixed seed repeats the same delays on each run, though the moment a kill lands still depends
  // on scheduling.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay_us(0, 12000);
  for (int round = 1; round <= 300; ++round) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      // Does not return, so the child never goes on into the parent's part of the loop.
      write_generations_until_killed(target, round, done[1]);
    }
    ::close(done[1]);
    char first_write = 0;
    // Waits for the first finished write. The parent has closed its own writing end, so if the
    // child dies early the read returns 0 instead of blocking.
    const bool wrote = ::read(done[0], &first_write, 1) == 1;
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    ::close(done[0]);
    int status = 0;
    // The child is gone before the target is read, so no write can run during the check, and no
    // zombie is left for the next round.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A writer that ended by itself, with code 3 or 4, was not signalled and fails the test here.
    ASSERT_TRUE(wrote && WIFSIGNALED(status)) << "the writer failed in round " << round;

    const auto file = hv::save::read_file_bytes(target);
    ASSERT_TRUE(file.ok()) << "round " << round << ": " << file.error().text;
    auto opened = hv::save::open_sav(file.value());
    ASSERT_TRUE(opened.ok()) << "round " << round << ": " << hv::save::sav_refusal_name(opened.error());
    ASSERT_TRUE(is_generation(opened.value())) << "round " << round;
    // stoi stops at the space after the first number, which is the round. A whole save from an
    // earlier round would pass the check above but not this one.
    EXPECT_EQ(std::stoi(opened.value()), round) << "an older save came back";
  }
}

}  // namespace
