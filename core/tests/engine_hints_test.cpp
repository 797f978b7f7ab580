// Hints: which one applies, what it suggests, what it costs, and the nudge.

#include <gtest/gtest.h>

#include "engine/chapter_start.hpp"
#include "engine/hints.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv;
using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using hv::testing::texts;
using Texts = std::vector<std::string>;

// `when` is pasted in as raw JSON, so it must be a complete object. The second node is neither
// owned nor discovered, which the negative conditions rely on.
std::string one_hint(std::string_view when) {
  return R"({"nodes": [
    {"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true, "files": []},
    {"ip": "10.0.0.2", "name": "far", "x": 1, "y": 0, "links": [], "files": []}],
    "hints": [{"when": )" + std::string(when) + R"(, "ruri": "think"}]})";
}

TEST(Hints, ConditionsHoldAsWritten) {
  struct Case {
    const char* when;
    // A plain function pointer, so the setups must be lambdas without captures.
    void (*setup)(GameState&);
    bool applies;
  };
  const auto none = [](GameState&) {};
  const Case cases[] = {
      {R"({})", none, true},
      {R"({"has": ["k"]})", none, false},
      {R"({"has": ["k"]})", [](GameState& s) { s.learned.insert("k"); }, true},
      {R"({"has": []})", none, true},
      {R"({"lacks": ["k"]})", [](GameState& s) { s.learned.insert("k"); }, false},
      {R"({"owns": ["10.0.0.1"]})", none, true},
      {R"({"owns": ["10.0.0.9"]})", none, false},
      {R"({"notOwns": ["10.0.0.2"]})", none, true},
      {R"({"notOwns": ["10.0.0.9"]})", none, true},
      {R"({"notOwns": ["10.0.0.1"]})", none, false},
      {R"({"discovered": ["10.0.0.2"]})", none, false},
      {R"({"notDiscovered": ["10.0.0.2"]})", none, true},
      {R"({"at": "10.0.0.1", "notAt": "10.0.0.2"})", none, true},
      {R"({"at": "10.0.0.2"})", none, false},
      {R"({"awake": false})", none, true},
      {R"({"awake": false})", [](GameState& s) { s.attention_on = true; }, false},
      {R"({"minAttention": 65})", [](GameState& s) { s.attention = 65; }, true},
      {R"({"minAttention": 65})", [](GameState& s) { s.attention = 64; }, false},
      {R"({"marks": {"a": "1"}})", [](GameState& s) { s.marks["a"] = "1"; }, true},
      {R"({"vision": 0})", none, true},
      {R"({"vision": 2})", none, false},
      {R"({"ownerHere": true})", none, false},
  };
  for (const auto& c : cases) {
    auto state = fixture_game(one_hint(c.when));
    c.setup(state);
    EXPECT_EQ(first_applicable_hint(state).has_value(), c.applies) << c.when;
  }
}

TEST(Hints, TryLeavesOutWhatWasDoneHere) {
  auto state = fixture_game(R"({"hints": [{"when": {}, "ruri": "think", "try": "ls · read readme.txt · scan"}]})");
  const auto& hint = state.story->hints->front();
  EXPECT_EQ(hint_try_text(state, hint), "ls · read readme.txt · scan");
  state.used_commands.insert("ls:10.0.0.1");
  EXPECT_EQ(hint_try_text(state, hint), "read readme.txt · scan");
  state.used_commands.insert("10.0.0.1/readme.txt");
  EXPECT_EQ(hint_try_text(state, hint), "scan");
  // When every part has been done the full text comes back, so a hint never ends in an empty
  // suggestion.
  auto both = fixture_game(R"({"hints": [{"when": {}, "ruri": "think", "try": "ls · read readme.txt"}]})");
  both.used_commands = {"ls:10.0.0.1", "10.0.0.1/readme.txt"};
  EXPECT_EQ(hint_try_text(both, both.story->hints->front()), "ls · read readme.txt");
}

TEST(Hints, AHintCostsTimeOnceAndTheBudgetRunsOut) {
  // Two paid hints take the clock from 1000 to 1020, which is exactly the base deadline; the later
  // one keeps the deadline out of this test.
  auto state = fixture_game(R"({"deadline": 1200, "hints": [
    {"when": {"lacks": ["k"]}, "ruri": "first", "try": "ls"},
    {"when": {}, "ruri": "second", "voice": "sentinel"}]})");
  state.hint_limit = 1;
  EXPECT_EQ(styled(submit_line(state, "hint")),
            (Texts{"4:› first", "1:  try: ls", "1:hint 1 of 1 · Ruri thought for 10 min"}));
  EXPECT_EQ(state.clock, 1010);
  // The same hint asked for again repeats the suggestion but takes neither time nor budget.
  EXPECT_EQ(styled(submit_line(state, "HINT")),
            (Texts{"4:› I already thought about this. Nothing has changed since.", "1:  try: ls"}));
  EXPECT_EQ(state.clock, 1010);
  EXPECT_EQ(state.hints_used, 1);
  // Learning k rules out the first hint, so the second now applies. It would be a new, paid hint,
  // and the budget of one is spent.
  state.learned.insert("k");
  EXPECT_EQ(texts(submit_line(state, "hint")), Texts{"› I've thought enough. From here on, it's me."});
  // No limit at all, which also removes the "1 of 1" part from the closing line.
  state.hint_limit.reset();
  EXPECT_EQ(styled(submit_line(state, "dica")), (Texts{"7:[SENTINEL] second", "1:Ruri thought for 10 min"}));
  EXPECT_EQ(state.hints_used, 2);
  EXPECT_EQ(state.history.size(), 4u);  // every hint line is recorded

  // Having nothing to say is free as well: the clock stays at its start.
  auto nothing = fixture_game();
  EXPECT_EQ(texts(submit_line(nothing, "hint")), Texts{"› I don't know what to do now. Not even me."});
  EXPECT_EQ(nothing.clock, 1000);
}

TEST(Hints, AHintRemindsWhereTheTypedAnswerWasRead) {
  auto state = fixture_game(R"({"hints": [{"when": {}, "ruri": "think"}],
    "timeline": [{"at": 1000, "beats": [{"ask": {"id": "q", "choices": [],
      "typed": {"right": [], "from": "notes.txt", "recall": "I read that in {0}."}}}]}]})");
  // The timeline entry is due at 1000, the starting time. This turn comes first so that its
  // question is open when the hint is asked for; `{0}` is then filled with the file in `from`.
  submit_line(state, "clear");
  EXPECT_EQ(texts(submit_line(state, "hint")),
            (Texts{"› think", "› I read that in notes.txt.", "hint 1 of 3 · Ruri thought for 10 min"}));
}

// The fifth idle turn in a row adds the nudge. The hints left are the limit minus those used: 3 -
// 1 = 2, 3 - 2 = 1 with the singular wording, and 3 - 3 = 0 gives no nudge.
TEST(Hints, FiveTurnsInCirclesNudge) {
  struct Case {
    std::optional<std::int64_t> limit;
    std::int64_t used;
    Texts nudge;
  };
  const Case cases[] = {
      {3, 1, {"› I'm going in circles.", "hint: 2 hints left · each one costs time"}},
      {3, 2, {"› I'm going in circles.", "hint: 1 hint left · it costs time"}},
      {std::nullopt, 0, {"› I'm going in circles.", "hint: Ruri thinks about the next step · it costs time"}},
      {3, 3, {}},
  };
  for (const auto& c : cases) {
    auto state = fixture_game(R"({"hints": [{"when": {}, "ruri": "think"}]})");
    state.hint_limit = c.limit;
    state.hints_used = c.used;
    // The word must resemble no command, since a "did you mean" line would make the reply two
    // lines long.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts(submit_line(state, "nonsense")).size(), 1u);
    const auto fifth = texts(submit_line(state, "nonsense"));
    EXPECT_EQ(Texts(fifth.begin() + 1, fifth.end()), c.nudge);
    // The count starts over even when no hints were left to offer.
    EXPECT_EQ(state.idle_turns, 0);
  }
  // help in between starts the count again.
  auto state = fixture_game(R"({"hints": [{"when": {}, "ruri": "think"}]})");
  for (const char* line : {"x", "x", "x", "help", "x", "x", "x", "x"}) EXPECT_LE(texts(submit_line(state, line)).size(), 30u);
  // Three turns, a reset by help, then four more. Without the reset the fifth x would have nudged
  // and left the count at 2.
  EXPECT_EQ(state.idle_turns, 4);
}

}  // namespace
