// Loose threads and cancelling a print job, in the engine and played through
// the text console.

#include <gtest/gtest.h>
#include "campaign_fixture.hpp"
#include "world/threads.hpp"

namespace {

using namespace hv::engine;
using hv::testing::console;
using hv::testing::Play;
using hv::testing::styled;
using hv::testing::world_print;

constexpr const char* threads = "commands/threads.en.json";

// The lines follow thread_order, so word comes before carta whatever the order of their keys.
// ghost has a state but gets no line. Listing is free, which the clock comparison confirms.
TEST(Threads, ListedInTheOrderOpenedWhateverTheirState) {
  Play play(threads);
  EXPECT_EQ(styled(play.line("threads")), std::vector<std::string>{"1:no loose threads. not yet."});
  play.state.thread_order = {"word", "ghost", "carta"};
  play.state.threads = {{"word", ThreadState::lost}, {"ghost", ThreadState::open}, {"carta", ThreadState::tied}};
  const std::int64_t clock = play.state.clock;
  EXPECT_EQ(styled(play.line("threads")),
            (std::vector<std::string>{"0:loose threads (what you noticed about people):", "1:  · the word · lost",
                                      "2:  ◆ the letter · tied"}));
  EXPECT_EQ(play.state.clock, clock);
}

// A job can be named by its number, by a name or by its file. The file match ignores case and
// accents: Carta-Demissao.pdf finds the carta-demissão.pdf shown in the queue. Only an open thread
// can be cancelled, and a refusal leaves the world unchanged.
TEST(Cancel, ByAnyNameWhileTheThreadIsOpen) {
  struct Case {
    const char* line;
    ThreadState thread;
    std::vector<std::string> lines;
    bool changes;
  };
  const Case cases[] = {
      {"cancel 4", ThreadState::open, {"1:job 4 removed", "2:◇ thread tied: the letter"}, true},
      {"cancel LETTER", ThreadState::open, {"1:job 4 removed", "2:◇ thread tied: the letter"}, true},
      {"cancel Carta-Demissao.pdf", ThreadState::open, {"1:job 4 removed", "2:◇ thread tied: the letter"}, true},
      {"cancel 4", ThreadState::tied, {"1:that job is already out of the queue."}, false},
      {"cancel letter", ThreadState::lost, {"1:too late: that job has already been printed."}, false},
      {"cancel 5", ThreadState::open, {"3:cancel: unknown job: 5. read the queue first."}, false},
      {"cancel", ThreadState::open, {"3:cancel: unknown job: (none). read the queue first."}, false},
  };
  for (const auto& c : cases) {
    Play play(threads);
    // Reading the queue makes the job known, so it must come before the thread state is set by
    // hand; otherwise the answer would be about an unknown job.
    play.line("read queue.txt");
    play.state.threads["carta"] = c.thread;
    const std::string before = world_print(play.state);
    EXPECT_EQ(styled(play.line(c.line)), c.lines) << c.line;
    EXPECT_EQ(world_print(play.state) != before, c.changes) << c.line;
  }
}

// Before the queue is read, a real job gets the same answer as a job that does not exist. The
// other two refusals depend on the host: desk has no queue, and far cannot be entered yet.
TEST(Cancel, RefusedBeforeTheThreadOpensAndAwayFromAQueue) {
  Play play(threads);
  EXPECT_EQ(styled(play.line("cancel 4")), std::vector<std::string>{"3:cancel: unknown job: 4. read the queue first."});
  play.state.current_host = "desk";
  EXPECT_EQ(styled(play.line("cancel 4")), std::vector<std::string>{"3:cancel: there is no print queue here."});
  play.state.current_host = "far";
  EXPECT_EQ(styled(play.line("cancel 4")),
            std::vector<std::string>{"3:access denied. you are not in this machine yet. try inspect."});
}

// Plays the same path through the console, which also prints thread changes, haptics and the
// clock.
TEST(Cancel, PlayedInTheConsole) {
  const std::string out = console(threads, "cancel 4;read queue.txt;cancel letter;cancel 4;threads");
  // The clock shows what costs time: the first refusal none, reading 6 minutes, cancelling 2. The
  // second cancel and the list leave it at 10:08.
  const std::string expected =
      "err| cancel: unknown job: 4. read the queue first.\n"
      "@ clock=10:00 phase=playing\n"
      "file| job 4 · carta-demissão.pdf\n"
      "[thread open the letter]\n"
      "hl| ◇ loose thread: the letter\n"
      "[haptic light]\n"
      "hl| ▲ consciousness: level 1\n"
      "@ clock=10:06 phase=playing\n"
      "sys| job 4 removed\n"
      "[thread tied the letter]\n"
      "ok| ◇ thread tied: the letter\n"
      "@ clock=10:08 phase=playing\n"
      "sys| that job is already out of the queue.\n"
      "@ clock=10:08 phase=playing\n"
      "plain| loose threads (what you noticed about people):\n"
      "ok|   ◆ the letter · tied\n"
      "@ clock=10:08 phase=playing\n";
  // Compares the end of the output, so whatever the console prints before the first answer is not
  // pinned.
  EXPECT_TRUE(hv::testing::ends_with(out, expected));
}

// The thread is left open while scans and listings let time pass. The loss is reported within the
// last command, just before its clock line at 11:00, without the player having touched the print
// job.
TEST(Threads, ALostThreadPrintsAsLostInTheConsole) {
  const std::string out = console(threads, "read queue.txt;scan;scan;scan;scan;scan;ls;ls");
  const std::string expected =
      "[thread lost the letter]\n"
      "sys| ◇ thread lost: the letter\n"
      "@ clock=11:00 phase=playing\n";
  EXPECT_TRUE(hv::testing::ends_with(out, expected));
}

}  // namespace
