// The text console plays a fixture chapter from start to a win and to a loss.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_run.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

using hv::testing::quoted;
using hv::testing::run_console;
using hv::testing::ConsoleRun;

// The path goes into the shell command without quotes, so HV_FIXTURES must hold no spaces or shell
// characters.
const std::string fixture = std::string("--chapter two-ends --document ") + HV_FIXTURES + "/engine/two_ends.en.json";

// Plays one scripted win and compares the whole output, so a line added, dropped or moved anywhere
// fails it. The status lines give the cost of each command: ls takes 16:40 to 16:42, each read
// adds six minutes, and the ls typed after the win leaves the clock at 16:54.
TEST(Console, PlaysToAWin) {
  // The semicolons part the script's lines. Quoting keeps the shell from taking them as ends of
  // its own command.
  const ConsoleRun r = run_console("--lang en " + fixture + " --script " + quoted("ls;read notes.txt;read key.txt;ls"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "[opening]\n"
            "plain| \n"
            "big| Two Ends\n"
            "plain| \n"
            "[pause 1.4]\n"
            "ruri| › Where am I?\n"
            "@ clock=16:40 phase=playing\n"
            "plain|   · notes.txt\n"
            "         · trap.bin\n"
            "sys| ◆ remembered   · not read yet\n"
            "@ clock=16:42 phase=playing\n"
            "file| line one\n"
            "file| line two\n"
            "sys| ◇ checkpoint: notes\n"
            "ruri| › A door.\n"
            "[haptic light]\n"
            "hl| ▲ consciousness: level 1\n"
            "@ clock=16:48 phase=playing\n"
            "file| the key\n"
            "[pause 0.8]\n"
            "sys| — end of chapter —\n"
            "plain| LETHE in 0h06 · 2 memories · 1 fragment of Ruri in the network\n"
            "plain| SENTINEL never saw you.\n"
            "plain| hints: 0 of 3\n"
            "sys| restart plays this chapter again.\n"
            "ok| out\n"
            "@ clock=16:54 phase=won\n"
            "sys| the chapter is over. restart begins it again.\n"
            "@ clock=16:54 phase=won\n");
}

// The clock starts at 16:40, read brings it to 16:48 only if it costs eight minutes with no ls
// before it; what is checked is the end at 16:52 and the retry, which is printed as a request and
// leaves both clock and phase alone.
TEST(Console, PlaysToALossInPortuguese) {
  const ConsoleRun r = run_console("--lang pt " + fixture + " --script " + quoted("read notes.txt;cat trap.bin;retry"));
  EXPECT_EQ(r.code, 0);
  const std::string tail =
      "file| a trap\n"
      "err| caught\n"
      "[pause 0.8]\n"
      "sys| — fim do capítulo —\n"
      "plain| LETHE em 0h08 · 2 memórias · 1 fragmento de Ruri na rede\n"
      "plain| o SENTINEL nunca viu você.\n"
      "plain| dicas: 0 de 3\n"
      "sys| retry volta ao checkpoint \"notes\". restart começa o capítulo de novo.\n"
      "@ clock=16:52 phase=lost\n"
      "[request retry]\n"
      "@ clock=16:52 phase=lost\n";
  // The subtraction below is unsigned. With an output shorter than the tail it would wrap round
  // and substr would throw, so the test stops here first.
  ASSERT_GE(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // Searched in the whole output, since the tail alone would not show a line printed earlier.
  EXPECT_EQ(r.out.find("never shown"), std::string::npos);
}

TEST(Console, ReadsStandardInputAndAnswersAnything) {
  // Four lines: an empty one, one of 5000 characters, one of two bytes that are not valid UTF-8,
  // and help.
  const std::string input = std::string("\n") + std::string(5000, 'x') + "\n\xff\xfe\nhelp\n";
  const ConsoleRun r = run_console("--lang en " + fixture, input);
  EXPECT_EQ(r.code, 0);
  std::size_t status_lines = 0;
  // The newline in the pattern counts a status only at the start of a line, and the increment
  // moves past the match just found.
  for (std::size_t at = 0; (at = r.out.find("\n@ clock=", at)) != std::string::npos; ++at) ++status_lines;
  // One status after the opening and one for each of the four input lines.
  EXPECT_EQ(status_lines, 5u);
  EXPECT_NE(r.out.find("sys| commands:\n       "), std::string::npos);
}

// Exit code 2 stands for a call that is refused, 1 for a chapter or document that cannot be
// loaded.
TEST(Console, BadCallsAndBadDocuments) {
  struct Case {
    std::string arguments;
    int code;
    std::string start;
  };
  const Case cases[] = {
      {"", 2, "usage: halvorsund-console --chapter ID --lang pt|en"},
      {"--chapter x --lang fr", 2, "usage:"},
      {"--chapter x", 2, "usage:"},
      {"--chapter x --lang en --bogus 1", 2, "usage:"},
      {"--chapter x --lang en --script", 2, "usage:"},
      {"--chapter nowhere --lang en", 1, "halvorsund-console: no such chapter: nowhere"},
      {"--chapter bad --lang en --document " + std::string(HV_FIXTURES) + "/engine/broken.json", 1,
       "halvorsund-console: bad.en: missing field `start` at line"},
      {"--lang en --saves /tmp " + fixture, 2, "halvorsund-console: --saves needs a chapter of the game; two-ends"},
  };
  for (const auto& c : cases) {
    const ConsoleRun r = run_console(c.arguments);
    EXPECT_EQ(r.code, c.code) << c.arguments;
    // With an output shorter than the expected start, substr gives what there is, and the
    // comparison fails instead of throwing.
    EXPECT_EQ(r.out.substr(0, c.start.size()), c.start) << c.arguments << "\n" << r.out;
  }
}

// The fixture chapter under a chapter id of the game, so that it has a slot.
const std::string saved_fixture =
    std::string("--lang en --chapter chapter2 --document ") + HV_FIXTURES + "/save/saved_chapter.en.json";

// Runs the same script with and without a save folder, then starts a second process on that folder
// to see it carry on.
TEST(Console, SavesAfterEveryLineAndPlaysOnFromTheSlot) {
  TempFolder folder;
  const std::string saves = " --saves " + quoted(folder.path().string());
  const ConsoleRun plain = run_console(saved_fixture + " --script " + quoted("1;ls"));
  const ConsoleRun first = run_console(saved_fixture + saves + " --script " + quoted("1;ls"));
  EXPECT_EQ(first.code, 0);
  EXPECT_EQ(first.out, plain.out) << "saving adds nothing to the output";
  EXPECT_EQ(test_saves::names_in(folder.path()), std::vector<std::string>{"chapter2.sav"});

  // A new process, so what it knows of the first game can come only from the folder.
  const ConsoleRun again = run_console(saved_fixture + saves + " --script " + quoted("read notes.txt"));
  EXPECT_EQ(again.code, 0);
  const std::string restored =
      "typed| you: 1\n"
      "hl| good.\n";
  EXPECT_NE(again.out.find(restored), std::string::npos) << again.out;
  // The two restored lines are the 1 and the ls of the first run. The clock resumes at 16:42, and
  // the new read takes it to 16:48.
  const std::string tail =
      "typed| ruri@sandbox:~$ ls\n"
      "plain|   · notes.txt\n"
      "         · trap.bin\n"
      "sys| ◆ remembered   · not read yet\n"
      "@ restored 2 lines\n"
      "@ clock=16:42 phase=playing\n"
      "file| line one\n"
      "file| line two\n"
      "sys| ◇ checkpoint: notes\n"
      "ruri| › A door.\n"
      "[haptic light]\n"
      "hl| ▲ consciousness: level 1\n"
      "@ clock=16:48 phase=playing\n";
  EXPECT_TRUE(again.out.ends_with(tail)) << again.out;
  // The first status comes directly after the restored notice, so replayed lines print no status
  // of their own.
  EXPECT_EQ(again.out.find("@ clock"), again.out.find("@ restored") + std::string("@ restored 2 lines\n").size());
}

TEST(Console, WithoutSavesNothingIsWrittenWhateverTheEnvironment) {
  TempFolder folder;
  // The space at the end parts the assignments from the command that run_console puts after them.
  const std::string env = "HALVORSUND_SAVES=" + quoted(folder.path().string()) + " HALVORSUND_HOME=" +
                          quoted(folder.path().string()) + " ";
  const ConsoleRun r = run_console(saved_fixture + " --script " + quoted("1;ls"), "", env);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(test_saves::names_in(folder.path()).empty());
}

}  // namespace
