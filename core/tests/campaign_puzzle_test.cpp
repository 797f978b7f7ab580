// The puzzles: the list, the word puzzle and its scoring, the grid puzzle,
// sharing, and a move's noise on a watched desktop.

#include <gtest/gtest.h>

#include "campaign_fixture.hpp"
#include "world/puzzle.hpp"

namespace {

using namespace hv::engine;
using hv::testing::Play;
using hv::testing::styled;
using hv::testing::texts;
using hv::testing::world_print;

constexpr const char* games = "commands/puzzles.en.json";

// Reading the chat is what brings the puzzles within reach; a bare Play has none. Tests that start
// from Games therefore begin after that command has run.
struct Games : Play {
  Games() : Play(games) { line("read chat.txt"); }
};

// Checks the exact answer and that the printed world is unchanged. It serves for plain views too,
// such as the list or guess without a word, since those must be free as well.
void expect_refused(Play& play, const char* line, const std::vector<std::string>& answer) {
  const std::string before = world_print(play.state);
  EXPECT_EQ(styled(play.line(line)), answer) << line;
  EXPECT_EQ(world_print(play.state), before) << line;
}

// Exact places are counted first, and what remains can match elsewhere once per occurrence in the
// answer.
TEST(PuzzleScore, LettersCountAsOftenAsTheyOccur) {
  struct Case {
    const char* guess;
    const char* answer;
    std::int64_t in_place;
    std::int64_t elsewhere;
  };
  // For bread against dream, r, e and a are in place and d is elsewhere. xxaay finds one a in
  // abcde, so its second a scores nothing. For ção against cão, ç differs from c but ã and o
  // match, so letters are compared, not bytes.
  const Case cases[] = {
      {"dream", "dream", 5, 0}, {"bread", "dream", 3, 1}, {"xxaay", "abcde", 0, 1},
      {"xxaay", "aabcd", 0, 2}, {"bbxxx", "abcab", 1, 1}, {"ção", "cão", 2, 0},
  };
  for (const auto& c : cases) {
    const auto score = hv::world::score_guess(c.guess, c.answer);
    EXPECT_EQ(score.in_place, c.in_place) << c.guess << " " << c.answer;
    EXPECT_EQ(score.elsewhere, c.elsewhere) << c.guess << " " << c.answer;
  }
}

TEST(PuzzleList, ShowsWhatIsWithinReach) {
  Play play(games);
  expect_refused(play, "puzzles", {"1:no games within reach."});
  expect_refused(play, "guess dream", {"3:no game of that kind within reach."});
  // nome.n gives the length of the name and the numbered marks give its letters. The first letter
  // of the value is shown in upper case, so ana becomes A and çé becomes Ç; the missing nome.2
  // leaves a gap.
  play.state.marks = {{"nome.n", "3"}, {"nome.1", "ana"}, {"nome.3", "çé"}};
  expect_refused(play, "puzzles", {"0:games within reach:", "9:  the name: A _ Ç"});

  Games reach;
  // FAR is played on another host: listed only once it has a move.
  EXPECT_EQ(styled(reach.line("puzzles")),
            (std::vector<std::string>{"0:games within reach:", "9:  ◇ WORD #212 · play with guess",
                                      "9:  ◇ TILES · play with tap", "9:  ◇ RIDDLE · play with tap"}));
  // A move goes to the first open puzzle of its kind: FAR only after WORD.
  reach.line("guess dream");
  // Moving to the desk puts FAR within reach, and WORD is already solved, so the next guess goes
  // to FAR. Its three-letter guess is accepted, which shows that the length belongs to the puzzle.
  reach.state.current_host = "desk";
  reach.line("guess zzz");
  reach.state.current_host = "phone";
  const auto listed = styled(reach.line("puzzles"));
  // A solved puzzle keeps its place in the list, and FAR now stands at index 3, where RIDDLE was
  // before.
  EXPECT_EQ(listed[1], "2:  ◆ WORD #212 · solved");
  EXPECT_EQ(listed[3], "9:  ◇ FAR · play with guess");
  EXPECT_EQ(reach.state.puzzles["far"].guesses, std::vector<std::string>{"zzz"});
  // A riddle is neither kind: no command plays it.
  EXPECT_TRUE(reach.state.puzzles.count("word"));
  // Uses count because indexing a map with [] would create the missing entry. A puzzle gets an
  // entry through a move, not by being listed.
  EXPECT_FALSE(reach.state.puzzles.count("odd"));
}

// A guess is checked for length and letters before anything is stored, so a refused one uses no
// try and leaves no puzzle entry.
TEST(WordPuzzle, BadGuessesCostNothing) {
  Games play;
  expect_refused(play, "guess", {"0:WORD #212", "1:guess <word> · 5 letters", "1:tries left: 6"});
  for (const char* line : {"guess drea", "guess dreams", "guess dr3am", "guess dre m", "guess 12345"}) {
    expect_refused(play, line, {"3:the word has 5 letters, and only letters."});
  }
  EXPECT_TRUE(play.state.puzzles.empty());
  // The first accepted guess brings the intro, whatever was refused before.
  EXPECT_EQ(styled(play.line("guess Bréad")),
            (std::vector<std::string>{"1:word of the day", "0:BREAD · 3 in place · 1 elsewhere · 1/6"}));
  // Accents and case were folded when Bréad was taken, so BREAD is the same word. A repeat costs
  // no try, and five are still left.
  expect_refused(play, "guess BREAD", {"1:bread: already tried."});
  expect_refused(play, "guess", {"0:WORD #212", "1:guess <word> · 5 letters", "0:BREAD · 3 in place · 1 elsewhere",
                                 "1:tries left: 5"});
}

// The five words in the loop must be different and wrong, because a repeated one would not use up
// a try. For steam against dream, e, a and m are in place, and s and t occur nowhere.
TEST(WordPuzzle, TheSixthWrongGuessFails) {
  Games play;
  for (const char* word : {"bread", "cream", "drama", "dread", "wreak"}) play.line(std::string("guess ") + word);
  EXPECT_EQ(styled(play.line("guess steam")), (std::vector<std::string>{"0:STEAM · 3 in place · 0 elsewhere · 6/6",
                                                                        "1:no tries left.", "4:› It wasn't."}));
  // Once failed, the puzzle is closed: even the right word is turned away, and the bare command no
  // longer shows the board.
  expect_refused(play, "guess dream", {"1:WORD #212: no tries left."});
  expect_refused(play, "guess", {"1:WORD #212: no tries left."});
}

// Sharing needs a finished puzzle and works once for it; the shared flag is what makes the second
// attempt find nothing.
TEST(WordPuzzle, SolvedThenShared) {
  Games play;
  expect_refused(play, "share", {"3:nothing to share: finish a game first."});
  const auto solved = play.line("guess DREAM");
  EXPECT_EQ(styled(solved), (std::vector<std::string>{"1:word of the day", "2:DREAM · that's the word · 1/6",
                                                      "4:› She picked that."}));
  // Searched for in the raw lines because styled() does not show haptic output.
  EXPECT_NE(std::find(solved.begin(), solved.end(), OutputLine{HapticLine{HapticKind::success}}), solved.end());
  EXPECT_EQ(play.state.marks["palavra"], "sonho");
  expect_refused(play, "guess bread", {"1:WORD #212: already solved."});
  EXPECT_EQ(styled(play.line("share")), std::vector<std::string>{"1:posted: solved"});
  EXPECT_TRUE(play.state.puzzles["word"].shared);
  expect_refused(play, "share", {"3:nothing to share: finish a game first."});
}

// A cell may be written in either order, in either case and with a space or a hyphen between, but
// it needs exactly one column from a to e and one row from 1 to 5. The full-width digit is
// refused.
TEST(GridPuzzle, CellsAreReadLeniently) {
  Games play;
  const auto view = play.line("tap");
  EXPECT_EQ(texts(view).front(), "   a b c d e");
  EXPECT_EQ(texts(view)[1], "1  · ■ · ■ ·");
  EXPECT_TRUE(play.state.puzzles.empty());
  for (const char* line : {"tap f1", "tap a6", "tap bb3", "tap b0", "tap b", "tap ３b", "tap 3"}) {
    expect_refused(play, line, {"3:tap <cell>: from a1 to e5, column then row."});
  }
  Lines first;
  for (const char* line : {"tap b3", "tap B 3", "tap 3b", "tap b-3"}) {
    // A new game for every spelling, so that the whole reply can be compared. In one shared game a
    // second tap would flip the cells back and the intro would be gone.
    Games again;
    const auto lines = again.line(line);
    if (first.empty()) first = lines;
    EXPECT_EQ(lines, first) << line;
  }
  EXPECT_EQ(texts(first).front(), "lights");
}

// Cells flip together with their neighbours. In row 1, b and d are lit, and the taps on b2 and d2
// reach them from below. The two taps on a1 cancel out but still count: 2 + 5 gives the 7 in the
// reply.
TEST(GridPuzzle, TheFiveCellsSolveItInAnyOrder) {
  Games play;
  play.line("tap a1");
  // A corner flips three cells; tapping it again undoes them.
  EXPECT_EQ(texts(play.line("tap a1"))[1], "1  · ■ · ■ ·");
  for (const char* cell : {"d4", "c3", "b2", "d2"}) play.line(std::string("tap ") + cell);
  const auto solved = texts(play.line("tap b4"));
  // Compares the last three lines only, leaving the drawing of the board above them open.
  EXPECT_EQ(std::vector<std::string>(solved.end() - 3, solved.end()),
            (std::vector<std::string>{"flipped: (none)", "solved in 7 taps.", "› Dark."}));
  const std::string before = world_print(play.state);
  EXPECT_EQ(styled(play.line("tap")), std::vector<std::string>{"1:TILES: already solved."});
  EXPECT_EQ(styled(play.line("tap a1")), std::vector<std::string>{"1:TILES: already solved."});
  EXPECT_EQ(world_print(play.state), before);
}

// A move adds 30 to the alarm while the owner is present and not calmed, capped at 100: 90 becomes
// 100, not 120. If he is away or calmed, the alarm stays where it was.
TEST(GridPuzzle, NoiseReachesTheDeskOnlyWhileItsOwnerWatches) {
  struct Case {
    bool present;
    bool calm;
    std::int64_t before;
    std::int64_t after;
  };
  const Case cases[] = {{true, false, 0, 30}, {true, false, 90, 100}, {false, false, 0, 0}, {true, true, 10, 10}};
  for (const auto& c : cases) {
    Games play;
    // The desktop state has to be given a value first, since the lines below reach through it.
    play.state.desktop = DesktopState{};
    play.state.desktop->owner_present = c.present;
    play.state.desktop->calmed = c.calm;
    play.state.desktop->alarm = c.before;
    play.line("tap c3");
    EXPECT_EQ(play.state.desktop->alarm, c.after);
  }
}

}  // namespace
