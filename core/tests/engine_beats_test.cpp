// The beat runner: conditions, effects, their order and the presentation.

#include <gtest/gtest.h>

#include "engine/beat_runner.hpp"
#include "engine/story_queries.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using hv::testing::texts;

// Runs the intro of a fixture whose intro is `beats`, after `prepare`.
template <class Prepare>
std::vector<std::string> run_intro(std::string beats, Prepare prepare, std::string extra = "") {
  // `extra` is pasted straight after the beats, so it has to begin with its own comma: `[...]`
  // plus `, "nodes": [...]` gives `{"intro": [...], "nodes": [...]}`.
  auto state = fixture_game("{\"intro\": " + beats + extra + "}");
  // Runs once the state is built and before the beats, so what it sets is what the conditions see
  // and the chapter start cannot overwrite it.
  prepare(state);
  return texts(run_beats(state, state.story->intro));
}

// For beats that need nothing prepared: the callback does nothing, and the chapter is the base
// story with its intro replaced.
std::vector<std::string> run_intro(std::string beats) {
  return run_intro(std::move(beats), [](GameState&) {});
}

// Each condition guards a beat whose effect is one sys line, so a line in the output means the
// condition held and no output means the beat was skipped.
TEST(BeatConditions, EachConditionSkipsOrRuns) {
  struct Case {
    const char* condition;
    bool runs;
  };
  // Marks compare as exact text, so "1 " does not match "1". The numeric conditions read a missing
  // mark as 0: `k` passes at least 0 and below 1, but not below 0. "+5" reads as 5, while "5 "
  // fails even at least 1. A missing process on a known node is "gone", but an unknown node or a
  // key without exactly one # makes the condition false.
  const Case cases[] = {
      {R"("ifMarks": {"m": "1"})", true},
      {R"("ifMarks": {"m": "1 "})", false},
      {R"("ifMarks": {"none": "1"})", false},
      {R"("ifKnows": [])", true},
      {R"("ifKnows": ["door"])", true},
      {R"("ifKnows": ["door", "wall"])", false},
      {R"("ifLacks": ["wall"])", true},
      {R"("ifLacks": ["door"])", false},
      {R"("ifAtLeast": {"k": 0})", true},
      {R"("ifAtLeast": {"plus": 5})", true},
      {R"("ifAtLeast": {"blank": 1})", false},
      {R"("ifBelow": {"k": 0})", false},
      {R"("ifBelow": {"k": 1})", true},
      {R"("ifBelow": {"word": 1})", true},
      {R"("ifUnset": ["k"])", true},
      {R"("ifUnset": ["empty"])", false},
      {R"("ifProc": {"sandbox#daemon": "S"})", true},
      {R"("ifProc": {"sandbox#runner": "R"})", true},
      {R"("ifProc": {"sandbox#missing": "gone"})", true},
      {R"("ifProc": {"sandbox#missing": "S"})", false},
      {R"("ifProc": {"sandbox": "S"})", false},
      {R"("ifProc": {"a#b#c": "gone"})", false},
      {R"("ifProc": {"nowhere#daemon": "gone"})", false},
      {R"("ifReadable": {"user": "venn", "file": "memo", "node": "sandbox"})", true},
      {R"("ifReadable": {"user": "lucas", "file": "memo", "node": "sandbox"})", true},
      {R"("ifReadable": {"user": "marina", "file": "memo", "node": "sandbox"})", false},
      {R"("ifReadable": {"user": "root", "file": "memo", "node": "10.0.0.1"})", true},
      {R"("ifNotReadable": {"user": "marina", "file": "memo", "node": "sandbox"})", true},
      {R"("ifNotReadable": {"user": "marina", "file": "memo", "node": "nowhere"})", false},
      {R"("ifAlias": {"name": "ll", "contains": "-a"})", true},
      {R"("ifAlias": {"name": "ll", "contains": ""})", true},
      {R"("ifAlias": {"name": "la", "contains": ""})", false},
  };
  // The memo is mode 640: venn reads it as owner, lucas through group ti, and marina is neither,
  // so she cannot. The daemon has no state and counts as S. The text starts with a comma because
  // `run_intro` pastes it after the intro.
  const std::string nodes = R"(, "groups": {"ti": ["lucas"]}, "nodes": [{"ip": "10.0.0.1", "name": "sandbox", "x": 0,
    "y": 0, "links": [], "owned": true,
    "procs": [{"name": "daemon"}, {"name": "runner", "state": "R"}],
    "files": [{"name": "memo", "text": "x", "owner": "venn", "group": "ti", "mode": "640"}]}])";
  for (const auto& c : cases) {
    // The condition is raw JSON without braces; wrapped here it becomes the first key of the beat,
    // ahead of `sys`.
    const auto lines = run_intro(std::string("[{") + c.condition + R"(, "sys": "ran"}])",
                                 [](GameState& s) {
                                   // This assignment replaces the whole map, so no mark from the
                                   // chapter start survives into the conditions.
                                   s.marks = {{"m", "1"}, {"plus", "+5"}, {"blank", "5 "}, {"word", "abc"}, {"empty", ""}};
                                   s.learned.insert("door");
                                   s.aliases["ll"] = "ls -a";
                                 },
                                 nodes);
    EXPECT_EQ(!lines.empty(), c.runs) << c.condition;
  }
}

// Conditions are checked when the walk reaches a beat, not up front, so a mark or a learned key
// set by one beat already counts for the next.
TEST(BeatConditions, LaterBeatsSeeEarlierEffects) {
  EXPECT_EQ(run_intro(R"([{"setMarks": {"m": "1"}}, {"ifMarks": {"m": "1"}, "sys": "second"}])"),
            std::vector<std::string>{"second"});
  EXPECT_EQ(run_intro(R"([{"learn": ["x"]}, {"ifKnows": ["x"], "sys": "knows"}])"), std::vector<std::string>{"knows"});
  // A failed condition drops the whole beat: neither the checkpoint's line nor the sys line comes
  // out.
  EXPECT_TRUE(run_intro(R"([{"ifMarks": {"no": "x"}, "pause": 1, "checkpoint": "c", "sys": "x"}])").empty());
}

// STOP and CONT return p to S, the state it had by default, while t, which the chapter declares as
// stopped, has no earlier state and continues as R. TERM makes a process gone. Signal names are
// case sensitive, so "term" leaves t in R.
TEST(BeatConditions, SignalsChangeProcessStates) {
  auto state = fixture_game(R"({"nodes": [{"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [],
    "owned": true, "files": [], "procs": [{"name": "p"}, {"name": "t", "state": "T"}]}],
    "intro": [{"signal": {"node": "sandbox", "proc": "p", "sig": "STOP"}},
              {"ifProc": {"sandbox#p": "T"}, "sys": "stopped"},
              {"signal": {"node": "sandbox", "proc": "p", "sig": "CONT"}},
              {"ifProc": {"sandbox#p": "S"}, "sys": "back to S"},
              {"signal": {"node": "10.0.0.1", "proc": "t", "sig": "CONT"}},
              {"ifProc": {"sandbox#t": "R"}, "sys": "t runs"},
              {"signal": {"node": "sandbox", "proc": "p", "sig": "TERM"}},
              {"ifProc": {"sandbox#p": "gone"}, "sys": "p gone"},
              {"ifProc": {"sandbox#p": "R"}, "sys": "never"},
              {"signal": {"node": "sandbox", "proc": "t", "sig": "term"}},
              {"ifProc": {"sandbox#t": "R"}, "sys": "lower case ignored"}]})");
  // The "never" beat is missing here because p is already gone when its condition asks for R.
  EXPECT_EQ(texts(run_beats(state, state.story->intro)),
            (std::vector<std::string>{"stopped", "back to S", "t runs", "p gone", "lower case ignored"}));
}

// Within a beat the checkpoint's line comes before the spoken one, and the chapter's end line
// before the winning beat's own text. Winning does not stop the walk, but it settles the result:
// the later `lose` leaves the phase won and the later checkpoint does not replace "start".
TEST(BeatEffects, OrderOfLinesWithinABeat) {
  auto state = fixture_game(R"({"intro": [{"ruri": "hello", "setMarks": {"a": "1"}, "checkpoint": "start"},
    {"win": true, "ruri": "won"}, {"checkpoint": "later", "lose": true, "sys": "still runs"}]})");
  const auto lines = styled(run_beats(state, state.story->intro));
  // Stops the test here if lines are missing, since the checks below index into the vector.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "1:◇ checkpoint: start");
  EXPECT_EQ(lines[1], "4:› hello");
  EXPECT_EQ(lines[2], "1:— end of chapter —");
  EXPECT_EQ(lines.back(), "1:still runs");
  EXPECT_EQ(state.phase, Phase::won);
  EXPECT_EQ(state.checkpoint->name, "start");
}

// Unlike a win, a loss ends the walk. The losing beat still speaks its own line first, but its
// question is never opened and the beat after it does not run.
TEST(BeatEffects, LoseEndsTheWalk) {
  auto state = fixture_game(R"({"threads": [{"id": "t", "title": "T"}], "intro": [
    {"ruri": "before", "lose": true, "ask": {"id": "q", "choices": []}}, {"sys": "after"}]})");
  const auto lines = texts(run_beats(state, state.story->intro));
  EXPECT_EQ(lines.front(), "› before");
  EXPECT_EQ(lines.back(), "restart begins the chapter again.");
  EXPECT_FALSE(state.ask);
  EXPECT_EQ(state.phase, Phase::lost);
}

// One walk over many effects, several of them given twice or with an unknown id, to show that
// repeats and unknown ids change nothing and print nothing.
TEST(BeatEffects, StateChanges) {
  auto state = fixture_game(R"({"mail": [{"id": "m1", "from": "ruri", "subject": "hi", "text": "a\nb",
    "inline": true}], "threads": [{"id": "t", "title": "Loose"}], "reading": {"start": 1}, "intro": [
    {"attention": -5}, {"sentinelAwake": true}, {"attention": 120}, {"sentinelAwake": false},
    {"mail": "m1"}, {"mail": "m1"}, {"mail": "nope"},
    {"openThread": "t"}, {"openThread": "t"}, {"closeThread": "t"}, {"closeThread": "never"},
    {"advance": 15, "hintBonus": 2, "readLevel": 3}, {"readLevel": 2},
    {"reveal": ["10.0.0.2", "far"]}, {"returnTo": "far"}, {"prompt": "x>"}, {"prompt": ""},
    {"tallyRoutes": true}, {"inconsistency": -5}, {"objective": "go"}]})");
  // Starting from 3, the first beat's -5 would give -2; attention stops at 0 instead.
  state.attention = 3;
  const auto lines = styled(run_beats(state, state.story->intro));
  EXPECT_EQ(state.attention, 0);
  // Putting the sentinel to sleep also clears the attention that the 120 had raised, yet
  // `sentinel_seen` stays true.
  EXPECT_FALSE(state.attention_on);
  EXPECT_TRUE(state.sentinel_seen);
  // m1 is delivered once although two beats send it, and the unknown id "nope" is ignored. Being
  // inline, its text is printed at once, so it already counts as read and its sender becomes the
  // one to reply to.
  EXPECT_EQ(state.mailbox.size(), 1u);
  EXPECT_EQ(state.mail_read, std::set<std::size_t>{0});
  EXPECT_EQ(state.reply_to, "ruri");
  // 1000 from `clockStart` plus 15, still short of the base deadline of 1020.
  EXPECT_EQ(state.clock, 1015);
  // A bonus is taken off the hints used, so the count may go below zero: 0 - 2 = -2.
  EXPECT_EQ(state.hints_used, -2);
  // The reading level does not go down: the later 2 leaves the 3 in place.
  EXPECT_EQ(state.reading_level, 3);
  EXPECT_TRUE(state.hosts.at("10.0.0.2").discovered);
  // Hosts can be given by name or by address; "far" resolves to its address, which is the form the
  // state stores.
  EXPECT_EQ(state.current_host, "10.0.0.2");
  EXPECT_FALSE(state.prompt);
  EXPECT_EQ(state.marks.at("rotas.paradas"), "0");
  // The inconsistency has a floor too: -5 from nothing is stored as "0".
  EXPECT_EQ(state.marks.at("inconsistencia"), "0");
  EXPECT_EQ(state.objective, "go");
  // The full list of text lines, so the other effects must stay silent and the repeated mail and
  // thread beats must not announce themselves again.
  EXPECT_EQ(lines, (std::vector<std::string>{"9:new message from ruri: hi", "8:a", "8:b", "9:◇ loose thread: Loose",
                                             "2:◇ thread tied: Loose"}));
}

// 90 + 30 would be 120; the upper bound is 100.
TEST(BeatEffects, AttentionSaturates) {
  auto state = fixture_game(R"({"intro": [{"attention": 30}]})");
  state.attention = 90;
  run_beats(state, state.story->intro);
  EXPECT_EQ(state.attention, 100);
}

// Closing a network moves the player only when they stand on a node inside it. From far they are
// sent back to home and told so; from home they just see the closing line.
TEST(BeatEffects, ClosedNetworkSendsThePlayerBack) {
  const std::string story = R"({"networks": [{"id": "n", "name": "North", "cidr": "x"}], "nodes": [
    {"ip": "10.0.0.1", "name": "home", "x": 0, "y": 0, "links": [], "files": [], "nets": ["other"]},
    {"ip": "10.0.0.2", "name": "far", "x": 0, "y": 0, "links": [], "files": [], "nets": ["n"]}],
    "intro": [{"closeNet": {"net": "n", "except": ["home"]}}]})";
  auto away = fixture_game(story);
  away.current_host = "10.0.0.2";
  EXPECT_EQ(styled(run_beats(away, away.story->intro)),
            (std::vector<std::string>{"3:North network: closed by N2.", "12:▪ North closed under me. I'm back on home."}));
  EXPECT_EQ(away.current_host, "10.0.0.1");
  auto home = fixture_game(story);
  EXPECT_EQ(texts(run_beats(home, home.story->intro)).size(), 1u);
}

// A second question replaces the one still open, so the prompt at the end lists the choices of b
// and not those of a.
TEST(BeatEffects, AskOpensAQuestionWithItsPrompt) {
  auto state = fixture_game(R"({"intro": [{"ask": {"id": "a", "choices": [{"id": "x", "beats": []}]}},
    {"ask": {"id": "b", "choices": [{"id": "y", "beats": []}, {"id": "z", "beats": []}]}}]})");
  const auto lines = texts(run_beats(state, state.story->intro));
  EXPECT_EQ(lines.back(), "reply: reply y  ·  reply z");
  EXPECT_EQ(state.ask->id, "b");
}

// A trailing line break in a thought yields a second, blank line. The presence and scene lines
// lead the output and their descriptions follow as text, which `styled` shows without the two
// special lines.
TEST(BeatEffects, ThoughtsPresenceAndScenes) {
  auto state = fixture_game(R"({"intro": [{"thought": "a\n", "presence": "fades", "scene": "zoom_out"}]})");
  const auto lines = run_beats(state, state.story->intro);
  EXPECT_EQ(styled(lines), (std::vector<std::string>{"12:▪ a", "12:▪ ", "1:the dots go out, one by one.",
                                                     "1:the map pulls back: lab 7 becomes a dot, Tallrune becomes a "
                                                     "dot, and the whole network lights up."}));
  EXPECT_EQ(state.presence, 5);
  EXPECT_TRUE(std::holds_alternative<PresenceLine>(lines[0]));
  EXPECT_TRUE(std::holds_alternative<SceneLine>(lines[1]));
}

// `beat_lines` works from the beat and the text table alone, without a game state. The keys are
// deliberately shuffled: the order of the output is fixed by the code and not by the JSON.
TEST(BeatPresentation, FixedOrderOfParts) {
  auto state = fixture_game(R"({"intro": [{"ruri": "r", "sys": "s", "pause": 1.5, "huge": "H", "big": "B",
    "sentinel": "a\n\nb", "dm": "hey", "haptic": "Heavy", "glitch": 0.4, "progress": {"label": "p", "seconds": 2},
    "feed": {"who": "w", "text": "t"}, "blackout": 3, "file": "f", "ok": "o", "err": "e", "hl": "h"}]})");
  const auto lines = beat_lines(state.story->intro.front(), *state.text);
  EXPECT_EQ(lines[0], OutputLine{PauseLine{1.5}});
  EXPECT_EQ(lines[1], OutputLine{GlitchLine{0.4}});
  // Kinds are matched with their case, so "Heavy" is not "heavy" and falls back to light.
  EXPECT_EQ(lines[2], OutputLine{HapticLine{HapticKind::light}});
  EXPECT_EQ(lines[3], (OutputLine{ProgressLine{"p", 2}}));
  // `styled` passes over the pause, glitch, haptic and progress lines, which are therefore checked
  // by index above. Every line of a sentinel text carries the prefix, the blank one included.
  EXPECT_EQ(styled(lines), (std::vector<std::string>{"5:f", "1:s", "2:o", "3:e", "9:h", "10:B", "11:H", "4:› r",
                                                     "7:[SENTINEL] a", "7:[SENTINEL] ", "7:[SENTINEL] b",
                                                     "8:[direct message] hey"}));
  // The feed and the blackout close the beat, after its text lines.
  EXPECT_EQ(lines[lines.size() - 2], (OutputLine{FeedLine{"w", "t", 0, FeedStyle::normal}}));
  EXPECT_EQ(lines.back(), OutputLine{BlackoutLine{3}});
}

// The named kinds map one to one, and a beat without any keys gives no lines at all, not even a
// default haptic.
TEST(BeatPresentation, HapticKinds) {
  auto state = fixture_game(R"({"intro": [{"haptic": "success"}, {"haptic": "warning"}, {"haptic": "heavy"}, {}]})");
  const auto& beats = state.story->intro;
  EXPECT_EQ(beat_lines(beats[0], *state.text).front(), OutputLine{HapticLine{HapticKind::success}});
  EXPECT_EQ(beat_lines(beats[1], *state.text).front(), OutputLine{HapticLine{HapticKind::warning}});
  EXPECT_EQ(beat_lines(beats[2], *state.text).front(), OutputLine{HapticLine{HapticKind::heavy}});
  EXPECT_TRUE(beat_lines(beats[3], *state.text).empty());
}

}  // namespace
