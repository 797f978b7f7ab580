// The line processor: preparing a line, the words the turn answers itself,
// the phases, the prologue, costs and the clock, checkpoints and retry.

#include <gtest/gtest.h>

#include "engine/clock_text.hpp"
#include "engine/line_processor.hpp"
#include "engine/saved_game.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using hv::testing::texts;

// One owned, monitored host. Reading a.txt passes one checkpoint and reading b.txt passes two in a
// single turn, which is what the checkpoint and retry tests rely on.
constexpr const char* files = R"({"nodes": [{"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [],
  "owned": true, "monitored": true, "files": [{"name": "a.txt", "text": "A", "beats": [{"checkpoint": "a"}]},
  {"name": "b.txt", "text": "B", "beats": [{"checkpoint": "b1"}, {"checkpoint": "b2"}]}]}]})";

// A line of nothing but blanks, the no-break space included, must cost no time and leave no
// history entry, since the history is what a save is built from.
TEST(Turn, BlankLinesDoNothing) {
  auto state = fixture_game(files);
  for (const char* line : {"", "   ", "\t \u00a0"}) EXPECT_TRUE(submit_line(state, line).empty());
  EXPECT_TRUE(state.history.empty());
  EXPECT_EQ(state.clock, 1000);
}

// Commands match in any case, but arguments keep theirs, so "read A.TXT" does not find a.txt. The
// history drops the outer blanks only: the inner spaces and capitals stay as typed.
TEST(Turn, OnlyTheFirstWordIsLowerCasedAndTheLineIsRecordedTrimmed) {
  auto state = fixture_game(files);
  const auto lines = texts(submit_line(state, "  CAT   a.txt  "));
  EXPECT_EQ(lines.front(), "A");
  EXPECT_EQ(state.history, std::vector<std::string>{"CAT   a.txt"});
  EXPECT_EQ(texts(submit_line(state, "read A.TXT")).front(), "file not found: A.TXT");
}

TEST(Turn, WordsTheTurnAnswersItself) {
  struct Case {
    const char* line;
    Phase phase;
    // Compared with variant::index() of the single output line. Index 0 is TextLine, and other
    // indexes stand for requests and views that carry no text to compare.
    std::size_t index;  // of the variant expected
    const char* text;   // of the text line, when it is one
  };
  const Case cases[] = {
      {"next", Phase::playing, 0, "the next chapter opens when this one is over."},
      {"próximo", Phase::won, 0, "this was the last chapter. there is no next one yet."},
      {"retry", Phase::lost, 0, "there is no checkpoint to go back to. type restart to begin again."},
      {"retry", Phase::playing, 0, "retry only works after a defeat, or standing at a checkpoint close to the deadline."},
      {"ending", Phase::won, 0, "there is no other ending to go back to yet."},
      {"credits", Phase::playing, 0, "the credits come at the very end."},
      {"chapter 2", Phase::playing, 13, ""},
      {"capítulo", Phase::playing, 11, ""},
      {"chapters", Phase::lost, 11, ""},
      {"trophies", Phase::playing, 12, ""},
      {"restart", Phase::playing, 6, ""},
      {"RESTART Y", Phase::won, 6, ""},
      {"scan", Phase::won, 0, "the chapter is over. restart begins it again."},
      {"ruri", Phase::lost, 0, "› Not yet. You will see me at 5:01."},
  };
  // A fresh state for each row keeps one answer from affecting the next. The phase is set
  // directly, without playing up to it, and the history must stay empty because these answers are
  // not recorded.
  for (const auto& c : cases) {
    auto state = fixture_game(files);
    state.phase = c.phase;
    const auto lines = submit_line(state, c.line);
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].index(), c.index) << c.line;
    if (c.index == 0) {
      // std::get throws when the variant holds another type, so the text is read only for rows
      // that expect index 0.
      EXPECT_EQ(std::get<TextLine>(lines[0]).text, c.text) << c.line;
    }
    EXPECT_TRUE(state.history.empty()) << c.line;
  }
  // With a next chapter in the story, the same word that was refused above yields a request
  // carrying its id once the phase is won. The chapter word passes on everything after it as one
  // argument, spaces included.
  auto state = fixture_game(R"({"next": "chapter2"})");
  state.phase = Phase::won;
  EXPECT_EQ(submit_line(state, "next"), Lines{NextChapterRequest{"chapter2"}});
  state.phase = Phase::playing;
  EXPECT_EQ(submit_line(state, "chapter two words"), Lines{OpenChapterRequest{"two words"}});
}

// A restart after the first recorded command needs a yes. submit_line only returns RestartRequest
// and leaves the state as it was, so the history still holds "ls" and the next restart asks again.
TEST(Turn, RestartAsksOnceThereIsHistory) {
  auto state = fixture_game(files);
  submit_line(state, "ls");
  EXPECT_EQ(styled(submit_line(state, "restart")).front(),
            "9:start the chapter over? everything since the beginning is lost. (y/n)");
  EXPECT_EQ(submit_line(state, "y"), Lines{RestartRequest{}});
  submit_line(state, "restart");
  EXPECT_EQ(texts(submit_line(state, "não")).front(), "restart cancelled. everything stays as it was.");
  submit_line(state, "restart");
  // A line that is neither yes nor no withdraws the question and then runs as an ordinary command,
  // so this ls is not lost.
  EXPECT_EQ(texts(submit_line(state, "ls")).front(), "  · a.txt\n  · b.txt");
  EXPECT_FALSE(state.restart_asked);
  // A yes given as the argument skips the question. With a further word it no longer counts as a
  // yes, so the question comes back and restart_asked is set.
  EXPECT_EQ(submit_line(state, "restart yes"), Lines{RestartRequest{}});
  EXPECT_EQ(submit_line(state, "restart yes please").size(), 1u);
  EXPECT_TRUE(state.restart_asked);
}

// While a choice is pending, ordinary commands and even hint get the list of replies, yet both
// lines enter the history. "go" is not offered because its empty when list can never hold. help
// still answers for itself.
TEST(Turn, ChoosingPhaseAnswersWithTheReplyPrompt) {
  auto state = fixture_game(R"({"ending": {"beats": [], "after": {}, "choices": [
    {"id": "stay", "beats": []}, {"id": "go", "beats": [], "when": []}]}})");
  state.phase = Phase::choosing;
  EXPECT_EQ(texts(submit_line(state, "ls")), std::vector<std::string>{"reply: reply stay"});
  EXPECT_EQ(texts(submit_line(state, "hint")), std::vector<std::string>{"reply: reply stay"});
  EXPECT_EQ(state.history.size(), 2u);
  EXPECT_EQ(texts(submit_line(state, "help nosuch")).front(), "nothing about nosuch here.");
}

// Each row runs one command from clock 1000 and checks minutes and attention together. On a
// monitored host with attention on, ls raises it from 50 to 54. On an unmonitored host it falls
// and stops at 0. Help, clear, unknown words and a failed read cost neither time nor attention.
TEST(Turn, CostsAndNoise) {
  struct Case {
    const char* line;
    bool awake;
    bool monitored;
    std::int64_t attention_before;
    // Minutes added to the starting clock of 1000, not the resulting time.
    std::int64_t minutes;
    std::int64_t attention_after;
  };
  const Case cases[] = {
      {"ls", false, true, 50, 2, 50},      {"ls", true, true, 50, 2, 54},  {"ls", true, false, 4, 2, 0},
      // Full attention on a monitored host purges at once: Ruri is back with 20.
      {"read a.txt", true, true, 95, 6, 20}, {"help", true, true, 50, 0, 50}, {"clear", true, true, 50, 0, 50},
      {"nonsense", true, true, 50, 0, 50}, {"read none", true, true, 50, 0, 50},
  };
  for (const auto& c : cases) {
    auto state = fixture_game(c.monitored ? files : R"({})");
    // The unmonitored rows need their own host, owned but without the monitored flag. It replaces
    // the state built from the empty story on the line before.
    if (!c.monitored) state = fixture_game(R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0,
      "links": [], "owned": true, "files": [{"name": "a.txt", "text": "A"}]}]})");
    state.attention_on = c.awake;
    state.attention = c.attention_before;
    submit_line(state, c.line);
    EXPECT_EQ(state.clock, 1000 + c.minutes) << c.line;
    EXPECT_EQ(state.attention, c.attention_after) << c.line;
  }
  // The story's own cost table overrides the usual price: ls takes 9 minutes here instead of 2.
  auto state = fixture_game(R"({"costs": {"ls": 9}})");
  submit_line(state, "ls");
  EXPECT_EQ(state.clock, 1009);
}

// b.txt passes b1 and b2 in the same turn and only b2 is announced. The checkpoint clock is 1006,
// the start of 1000 plus the 6 minutes of the read, so it is taken after the turn has been paid
// for.
TEST(Turn, OnlyTheLastCheckpointLineOfATurnShows) {
  auto state = fixture_game(files);
  const auto lines = texts(submit_line(state, "read b.txt"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "◇ checkpoint: b1"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "◇ checkpoint: b2"), 1);
  EXPECT_EQ(state.checkpoint->count, 1u);
  EXPECT_EQ(state.checkpoint_clock, 1006);
}

TEST(Turn, SlackRuleAtTheCheckpoint) {
  struct Case {
    std::int64_t clock;
    std::int64_t extension;
  };
  // Deadline 1020; the clock when retry is typed at the checkpoint. Past the
  // deadline the turn would have lost the chapter, so that clock is set.
  const Case cases[] = {{1010, 20}, {991, 1}, {990, 0}, {1025, 30}};
  // The expected values fit 30 minus the minutes left, with 30 as the most that is granted. At
  // 1010 there are 10 left, giving 20; at 991 there are 29, giving 1; at 990 there are 30, giving
  // nothing; at 1025 the sum would be 35 and is held to 30.
  for (const auto& c : cases) {
    auto state = fixture_game(files);
    submit_line(state, "read a.txt");
    // Set after the read, which would otherwise leave the clock at 1006, so that the retry is
    // judged at exactly the minute of the row.
    state.clock = c.clock;
    const auto lines = texts(submit_line(state, "retry"));
    EXPECT_EQ(state.deadline_extension, c.extension) << c.clock;
    if (c.extension == 0) {
      EXPECT_EQ(lines.front(), "retry only works after a defeat, or standing at a checkpoint close to the deadline.");
    } else {
      // A retry that gains time is recorded next to the read, unlike the refused retries in the
      // table of words above, which leave no entry.
      EXPECT_EQ(state.history.size(), 2u);
      EXPECT_EQ(lines.front(), "◇ Ruri gains a few minutes: the deadline is now " + deadline_text(state) +
                                   ". there is time, if you go straight.");
    }
  }
  // The ls after the checkpoint means the player no longer stands at it. The clock is then 1008,
  // and the 12 minutes left would have earned an extension of 18, so the 0 comes from having moved
  // on and not from having enough time.
  auto state = fixture_game(files);
  state.clock = 1000;
  submit_line(state, "read a.txt");
  submit_line(state, "ls");
  submit_line(state, "retry");
  EXPECT_EQ(state.deadline_extension, 0);
}

// With a checkpoint passed, retry in a lost game returns a request instead of the refusal, and the
// Portuguese word works in an English game. Other commands are refused with a text that names the
// checkpoint.
TEST(Turn, LostGameRetriesFromItsCheckpoint) {
  auto state = fixture_game(files);
  submit_line(state, "read a.txt");
  state.phase = Phase::lost;
  EXPECT_EQ(submit_line(state, "tentar"), Lines{RetryRequest{}});
  EXPECT_EQ(texts(submit_line(state, "ls")).front(), "the chapter is over. retry goes back to \"a\"; restart begins again.");
}

// Unknown words raise the count by one each. Four of them give 4, and the next line, help, leaves
// it at 0; five more from there end at 0 again, so a count of 5 is never seen after a turn.
TEST(Turn, IdleTurnsCountUntilANudgeIsDue) {
  auto state = fixture_game(files);
  submit_line(state, "read a.txt");
  EXPECT_EQ(state.idle_turns, 0);
  for (int i = 0; i < 4; ++i) submit_line(state, "zzz");
  EXPECT_EQ(state.idle_turns, 4);
  submit_line(state, "help");
  EXPECT_EQ(state.idle_turns, 0);
  for (int i = 0; i < 5; ++i) submit_line(state, "zzz");
  EXPECT_EQ(state.idle_turns, 0);
  submit_line(state, "ls");
  EXPECT_EQ(state.idle_turns, 0);  // the first ls here is progress
}

// Replies are compared folded, so "FICAR!" with extra spaces picks the id "Ficar", while an
// unknown id only repeats the prompt. The beats of the choice come first, then those under after,
// then the end marker, all in one turn and without moving the clock.
TEST(EndingFlow, AChoiceWithoutEpilogueWinsAtOnce) {
  auto state = fixture_game(R"({"ending": {"beats": [], "choices": [{"id": "Ficar", "beats": [{"ok": "stayed"}]}],
    "after": {"marina": [{"sys": "after marina"}]}}})");
  state.phase = Phase::choosing;
  EXPECT_EQ(texts(submit_line(state, "reply nope")), std::vector<std::string>{"reply: reply Ficar"});
  const auto lines = texts(submit_line(state, "reply  FICAR!"));
  EXPECT_EQ(lines[0], "stayed");
  EXPECT_EQ(lines[1], "after marina");
  EXPECT_EQ(lines[2], "— end of chapter —");
  EXPECT_EQ(state.phase, Phase::won);
  EXPECT_EQ(state.clock, 1000);
}

// The reply starts a chain of turns: the before beats stop at the blackout, the next line releases
// the rest and the chosen beats, and the finale then waits for its commands stage by stage. Coda,
// epilogue and the end marker follow the last stage.
TEST(EndingFlow, EpilogueBlackoutAndFinale) {
  const char* story = R"({"ending": {"beats": [],
    "before": [{"sys": "b1"}, {"blackout": 2, "sys": "dark"}, {"sys": "b3"}],
    "silence": [{"sys": "silence"}], "epilogue": [{"sys": "epilogue"}],
    "choices": [{"id": "go", "beats": [{"sys": "chosen"}], "coda": [{"sys": "coda"}],
      "finale": {"commands": ["allow sentinel", "permitir sentinel"], "ask": [{"hl": "type allow"}],
                 "again": [{"hl": "again"}], "beats": [{"sys": "stage one"}],
                 "then": {"commands": ["ls -a"], "exact": true, "ask": [{"hl": "now ls -a"}], "beats": [{"sys": "last"}]}}}],
    "after": {}}})";
  auto state = fixture_game(story);
  state.phase = Phase::choosing;
  // Output stops with the blackout beat itself, so b3 waits for the next line. The choice is
  // already stored in the marks and in ending_choice at this point.
  EXPECT_EQ(texts(submit_line(state, "reply go")), (std::vector<std::string>{"b1", "dark"}));
  EXPECT_EQ(state.marks.at("final"), "go");
  EXPECT_EQ(state.ending_choice, "go");
  // During the blackout, ls -a in any case and spacing plays the silence beats and sets the mark.
  // Whatever is typed, b3 and the beats of the choice follow.
  EXPECT_EQ(texts(submit_line(state, "ls  -A")), (std::vector<std::string>{"silence", "b3", "chosen", "type allow"}));
  EXPECT_EQ(state.marks.at("aprendi"), "sim");
  // 1021 minutes is 17:01, the 5:01 that the ruri answer speaks of.
  EXPECT_EQ(state.clock, 1021);
  EXPECT_EQ(texts(submit_line(state, "scan")), std::vector<std::string>{"again"});
  // A stage without exact accepts the line although "x" differs from the object in its commands,
  // and in capitals too. The then stage is asked at once, in the same turn.
  EXPECT_EQ(texts(submit_line(state, "PERMITIR x")), (std::vector<std::string>{"stage one", "now ls -a"}));
  // An exact stage refuses the extra argument. It has no again beats of its own, so its ask is
  // repeated. Extra spaces between the words are still accepted on the next try.
  EXPECT_EQ(texts(submit_line(state, "ls -a /")), std::vector<std::string>{"now ls -a"});
  const auto last = texts(submit_line(state, "ls   -a"));
  // Compares the first four texts only, so lines after the end marker are not checked here. The
  // iterator sum needs at least four texts to be there.
  EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + 4),
            (std::vector<std::string>{"last", "coda", "epilogue", "— end of chapter —"}));
  EXPECT_EQ(state.phase, Phase::won);
  EXPECT_FALSE(state.finale);
  // All six lines count, including the two that matched no stage, since a replay has to pass
  // through the same turns.
  EXPECT_EQ(state.history.size(), 6u);

  // The same story with another word during the blackout: the silence beats are left out and the
  // mark is never set, but the rest runs the same way. ruri is answered directly even while the
  // finale waits.
  auto plain = fixture_game(story);
  plain.phase = Phase::choosing;
  submit_line(plain, "reply go");
  EXPECT_EQ(texts(submit_line(plain, "wait")), (std::vector<std::string>{"b3", "chosen", "type allow"}));
  EXPECT_FALSE(plain.marks.count("aprendi"));
  EXPECT_EQ(texts(submit_line(plain, "ruri")), std::vector<std::string>{"› Not yet. You will see me at 5:01."});
}

// The save is built from the command list passed in plus the marks, hint limit and clock of the
// state. The clock of 1008 is 1000 plus 2 for ls and 6 for read. A fixed save time keeps the
// comparison independent of the day the test runs.
TEST(SavedGame, FromTheCommandHistory) {
  auto state = fixture_game(files, Language::pt_br, {{"provas", "2"}});
  submit_line(state, "ls");
  submit_line(state, "read a.txt");
  auto save = build_save(state, state.history);
  EXPECT_EQ(save.version, 2u);
  EXPECT_EQ(save.chapter, "fixture");
  EXPECT_EQ(save.language, Language::pt_br);
  EXPECT_EQ(save.commands, (std::vector<std::string>{"ls", "read a.txt"}));
  EXPECT_EQ(save.marks, (hv::save::TextMap{{"provas", "2"}}));
  EXPECT_EQ(save.hints, "3");
  EXPECT_EQ(save.clock, 1008u);
  EXPECT_EQ(save.saved_at, "1970-01-01T00:00:00Z");
  state.hint_limit.reset();
  EXPECT_EQ(build_save(state, {}).hints, "unlimited");
  // With no marks in the game the field is absent, not an empty map.
  EXPECT_FALSE(build_save(fixture_game(), {}).marks);
  EXPECT_FALSE(ending_save(state));
  // The mark is a number of commands: 1 keeps "ls" and drops the read after it. Without a mark
  // ending_save gives nothing. With one, the word ending is answered by a request in a won game.
  state.ending_mark = 1;
  EXPECT_EQ(ending_save(state)->commands, std::vector<std::string>{"ls"});
  state.phase = Phase::won;
  EXPECT_EQ(submit_line(state, "ending"), Lines{AnotherEndingRequest{}});
}

// Clock values are minutes since midnight, so 527 is 8 × 60 + 47. clock_hhmm does not wrap at a
// day: 1505 reads 25:05.
TEST(Clock, TimeTexts) {
  auto state = fixture_game();
  struct Case {
    std::int64_t minutes;
    const char* hhmm;
  };
  for (const Case c : {Case{527, "08:47"}, Case{1505, "25:05"}, Case{0, "00:00"}}) EXPECT_EQ(clock_hhmm(c.minutes), c.hhmm);
  // 1500 is already past midnight, but without networks in the story the status stops at fri
  // 23:59.
  state.clock = 1500;
  EXPECT_EQ(clock_status(state), "fri 23:59");
  // The deadline is 1020, so 950 leaves 70 minutes, shown as 1h10. Reaching the deadline exactly
  // already counts as past.
  state.clock = 950;
  EXPECT_EQ(remaining_text(state), "LETHE in 1h10");
  state.clock = 1015;
  EXPECT_EQ(remaining_text(state), "LETHE in 0h05");
  state.clock = 1020;
  EXPECT_EQ(remaining_text(state), "LETHE ran");
  // 1020 plus 10 is 17:10, written 5:10 in English. The Portuguese form uses 24 hours and runs on
  // past midnight: 1020 plus 450 is 1470, or 24:30.
  state.deadline_extension = 10;
  EXPECT_EQ(deadline_text(state), "5:10");
  auto pt = fixture_game("{}", Language::pt_br);
  pt.deadline_extension = 450;
  EXPECT_EQ(deadline_text(pt), "24:30");
  // The story's own text for a passed deadline appears at 1020, but one minute later the general
  // wording with the hour takes over.
  auto stop = fixture_game(R"({"stopAt": 1019, "deadlinePast": "the VPN dropped"})");
  stop.clock = 1021;
  EXPECT_EQ(remaining_text(stop), "17:00 has passed");
  stop.clock = 1020;
  EXPECT_EQ(remaining_text(stop), "the VPN dropped");
  // With networks the status does cross midnight: 1450 minus 1440 is ten past twelve on the next
  // day.
  auto night = fixture_game(R"({"networks": [{"id": "n", "name": "N", "cidr": "x"}]})");
  night.clock = 1450;
  EXPECT_EQ(clock_status(night), "Saturday 00:10");
  // The mask hides the countdown until the name in its until list is learned. After that the 20
  // minutes between 1000 and 1020 show.
  auto masked = fixture_game(R"({"deadlineMask": {"text": "maintenance at 5 p.m.", "until": ["sabe:lethe"]}})");
  EXPECT_EQ(remaining_text(masked), "maintenance at 5 p.m.");
  masked.learned.insert("sabe:lethe");
  EXPECT_EQ(remaining_text(masked), "LETHE in 0h20");
}

// Each answer sets the mark of its question and moves to the next one; the last leads through the
// ending beats into the intro and the playing phase within one turn. The deadline placeholder
// stays unreplaced in the opening beats.
TEST(Prologue, AnswersLeadIntoTheChapter) {
  const char* story = R"({"prologue": {"prompt": ">", "opening": [{"hl": "hi {prazo}"}], "ending": [{"sys": "done"}],
    "questions": [
      {"mark": "q1", "ask": [{"hl": "how are you?"}], "other": [{"sys": "hm"}],
       "answers": [{"id": "fine", "text": "fine.", "beats": []}, {"id": "Tired", "text": "tired.", "beats": []},
                   {"id": "idk", "text": "I don't know.", "beats": []}]},
      {"mark": "q2", "ask": [{"hl": "ready?"}], "other": [], "answers": [{"id": "yes", "text": "yes", "beats": []}]}]},
    "intro": [{"sys": "intro"}]})";
  auto state = fixture_game(story);
  EXPECT_EQ(state.phase, Phase::prologue);
  EXPECT_EQ(texts(start_chapter(state)),
            (std::vector<std::string>{"hi {prazo}", "how are you?", "  1 · fine.", "  2 · tired.", "  3 · I don't know."}));
  EXPECT_EQ(texts(submit_line(state, "help")).front(),
            "answer with the number or the words of one of the answers. skip jumps to the chapter.");
  // Matching ignores case and outer blanks and goes by the text of the answer, while the mark
  // stores its id, here "Tired" with its capital.
  const auto second = submit_line(state, "  TIRED.  ");
  EXPECT_EQ(state.marks.at("q1"), "Tired");
  EXPECT_EQ(second.front(), OutputLine{PauseLine{0.6}});
  // An unmatched answer does not ask again: it stores "outro" and goes on. The other beats of q2
  // are empty, so the first text is already that of the ending.
  const auto last = texts(submit_line(state, "no idea"));
  EXPECT_EQ(state.marks.at("q2"), "outro");
  EXPECT_EQ(last.front(), "done");
  EXPECT_EQ(last.back(), "intro");
  EXPECT_EQ(state.phase, Phase::playing);
  // help is recorded as well, next to the two answers.
  EXPECT_EQ(state.history.size(), 3u);

  // Skipping leaves the marks unset, which differs from an unmatched answer. The bare word "tired"
  // is one of those: it lacks the full stop of the answer text, and the id alone is not accepted.
  auto skipping = fixture_game(story);
  start_chapter(skipping);
  EXPECT_EQ(texts(submit_line(skipping, "Skip")).front(), "prologue skipped.");
  EXPECT_FALSE(skipping.marks.count("q1"));
  auto by_id = fixture_game(story);
  start_chapter(by_id);
  submit_line(by_id, "tired");
  EXPECT_EQ(by_id.marks.at("q1"), "outro");
}

// The number before the colon is the line style. The newline at the end of the epigraph yields a
// second, empty line of the same style, and the deadline placeholder is filled in as 5:00 in the
// intro. Without an epigraph and intro five entries remain, the last a pause.
TEST(Opening, EpigraphTitleAndIntro) {
  auto state = fixture_game(R"({"epigraph": {"text": "one\n", "source": "someone"}, "intro": [{"ruri": "{prazo}"}]})");
  const auto lines = start_chapter(state);
  EXPECT_EQ(lines.front(), OutputLine{OpeningMarker{}});
  EXPECT_EQ(styled(lines), (std::vector<std::string>{"5:one", "5:", "1:— someone", "0:", "10:Fixture", "0:", "4:› 5:00"}));
  auto plain = fixture_game();
  const auto opening = start_chapter(plain);
  EXPECT_EQ(opening.size(), 5u);
  EXPECT_EQ(opening.back(), OutputLine{PauseLine{1.4}});
}

// With a protagonist set, a ruri beat comes out in style 12 with the thought prefix instead of
// style 4, and sys beats are untouched. finish_line swaps an existing "› " for the prefix or adds
// it to bare text, so it never stands twice.
TEST(Opening, ProtagonistTurnsRuriLinesIntoThoughts) {
  auto state = fixture_game(R"({"protagonist": {"id": "sentinel", "user": "s", "thought": "» "},
    "intro": [{"ruri": "watching"}, {"sys": "plain"}]})");
  EXPECT_EQ(styled(start_chapter(state)).back(), "1:plain");
  auto again = fixture_game(R"({"protagonist": {"id": "sentinel", "user": "s", "thought": "» "},
    "intro": [{"ruri": "watching"}]})");
  EXPECT_EQ(styled(start_chapter(again)).back(), "12:» watching");
  EXPECT_EQ(std::get<TextLine>(finish_line(again, TextLine{"› ", LineStyle::ruri})).text, "» ");
  EXPECT_EQ(std::get<TextLine>(finish_line(again, TextLine{"bare", LineStyle::ruri})).text, "» bare");
}

// Huge, binary and invalid lines must each get an answer, cost no time and be cut before they
// reach the history.
TEST(BadInput, EveryLineIsAnsweredAndStateStaysBounded) {
  auto state = fixture_game(files);
  const std::string long_line(1 << 20, 'a');
  const std::string nul_line(1000, '\0');
  // The blanks stand between two letters, so trimming the ends cannot shorten this line.
  const std::string spaced = "x" + std::string(1 << 20, ' ') + "y";
  for (const std::string& line : {long_line, nul_line, std::string("\xff\xfe\xc3 ls"), spaced, std::string("read \x01\x02")}) {
    const auto lines = submit_line(state, line);
    EXPECT_FALSE(lines.empty());
  }
  for (int i = 0; i < 10000; ++i) submit_line(state, "zzz");
  std::size_t bytes = 0;
  for (const auto& line : state.history) bytes += line.size();
  // Five odd lines of at most max_line_bytes each, plus 10000 entries of the three bytes "zzz".
  EXPECT_LE(bytes, 5 * max_line_bytes + 10000 * 3);
  EXPECT_EQ(state.clock, 1000);
}

}  // namespace
