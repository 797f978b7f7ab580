// The world's own moves after each command: their order, the timeline and the
// sweep, SENTINEL's purge, the hunt, expiring questions and threads, fades,
// the deadline, and what Ruri becomes.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/chapter_start.hpp"
#include "engine/ending.hpp"
#include "engine/world_steps.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv;
using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using hv::testing::texts;
using Texts = std::vector<std::string>;

// A turn that costs nothing: only the world moves.
Lines still_turn(GameState& state, std::int64_t clock) {
  // The clock is set directly, so one turn can jump over many minutes. The steps then have to
  // catch up on whatever became due in between.
  state.clock = clock;
  return submit_line(state, "clear");
}

bool has_text(const Lines& lines, std::string_view text) {
  // Compares whole lines without their style, so a partial text does not count as found.
  const auto all = texts(lines);
  return std::find(all.begin(), all.end(), text) != all.end();
}

constexpr std::string_view three_hosts = R"("nodes": [
  {"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true,
   "files": [{"name": "a.txt", "text": "A", "forget": "a is gone"}, {"name": "b.txt", "text": "B", "forget": "b is gone"}]},
  {"ip": "10.0.0.2", "name": "far", "x": 1, "y": 0, "links": [], "owned": true, "monitored": true,
   "files": [{"name": "a.txt", "text": "A", "forget": "far a is gone"}, {"name": "b.txt", "text": "B"}]},
  {"ip": "10.0.0.3", "name": "exit", "x": 2, "y": 0, "links": [], "files": []}])";

// The rest must hold at least one member and no braces of its own; an empty one would leave a
// trailing comma and invalid JSON.
std::string with_hosts(std::string_view rest) { return "{" + std::string(three_hosts) + ", " + std::string(rest) + "}"; }

TEST(WorldSteps, RunInTheTurnsFixedOrder) {
  Texts command_row;
  for (const auto& step : command_turn_steps()) command_row.emplace_back(step.name);
  // The order is visible to the player. The timeline runs before mask reveal and stage, so what it
  // teaches is reported in the same turn, while ask timeout and thread lost run before it and
  // first see its questions and threads one turn later.
  EXPECT_EQ(command_row, (Texts{"night", "mail", "report", "purge", "ask timeout", "thread lost", "timeline", "hunt",
                                "fade", "desk watch", "mask reveal", "stage", "skill"}));
  Texts hint_row;
  for (const auto& step : hint_turn_steps()) hint_row.emplace_back(step.name);
  // A hint runs far fewer steps: no purge, no fades and no stage report. The deadline is a step
  // only here, although plain commands reach it too, as the deadline cases below show.
  EXPECT_EQ(hint_row, (Texts{"timeline", "hunt", "desk watch", "deadline"}));
}

TEST(WorldSteps, TimelineEntriesFireOnceInOrderAndTestTheirMarksOnce) {
  auto state = fixture_game(R"({"timeline": [
    {"at": 1002, "ifMarks": {"porta": "aberta"}, "beats": [{"sys": "door"}]},
    {"at": 1002, "beats": [{"sys": "first"}]}, {"at": 1002, "beats": [{"sys": "second"}]},
    {"at": 1010, "beats": [{"sys": "later"}]}]})");
  EXPECT_EQ(texts(still_turn(state, 1001)), Texts{});
  // The door entry was also due now, but its mark was missing. That uses it up, so setting the
  // mark afterwards does not bring it back.
  EXPECT_EQ(texts(still_turn(state, 1002)), (Texts{"first", "second"}));
  state.marks["porta"] = "aberta";
  EXPECT_EQ(texts(still_turn(state, 1003)), Texts{});
  // A jump past the last entry fires it; the clock is what counts.
  EXPECT_EQ(texts(still_turn(state, 1030)).front(), "later");
}

// %T and %S are placeholders for the trigger and for sendsBack. With a pace of 2, the hosts are
// due 2, 4 and 6 minutes after the sweep starts.
constexpr std::string_view sweep_of = R"("sweep": {"trigger": "%T", "every": 2, "order": ["10.0.0.2", "10.0.0.1", "10.0.0.3"],
  "exit": "10.0.0.3", "capacity": 0, "start": [{"sys": "sweep begins"}], "swept": [], "caught": [{"sys": "caught"}],
  "tooHeavy": [], "escape": [], "sendsBack": %S})";

std::string sweep_story(std::string_view trigger, bool sends_back) {
  std::string sweep(sweep_of);
  // Both placeholders must be present in the template: if find fails, replace gets an invalid
  // position and throws std::out_of_range.
  sweep.replace(sweep.find("%T"), 2, trigger);
  sweep.replace(sweep.find("%S"), 2, sends_back ? "true" : "false");
  return with_hosts(sweep);
}

TEST(WorldSteps, SweepCountsFromTheStartOrFromItsTrigger) {
  auto state = fixture_game(sweep_story("", false));
  // An empty trigger counts from the chapter's start at 1000, so the first host falls at 1002, in
  // the same turn as the starting beats.
  const auto lines = still_turn(state, 1002);
  EXPECT_EQ(styled(lines), (Texts{"1:sweep begins", "3:VERIFIED · far · 0 files left"}));
  EXPECT_TRUE(std::holds_alternative<GlitchLine>(lines[1]));
  // The sweep itself reveals its exit, without a command that looks for it. The swept host stops
  // being owned.
  EXPECT_TRUE(state.hosts["10.0.0.3"].discovered);
  EXPECT_FALSE(state.hosts["10.0.0.2"].owned);

  auto triggered = fixture_game(sweep_story("cron.full", false));
  EXPECT_EQ(texts(still_turn(triggered, 1010)), Texts{});
  triggered.learned.insert("cron.full");
  // Learning the trigger at 1010 makes that minute the start, so the first host is due at 1012 and
  // not at once, however long the chapter has run.
  EXPECT_EQ(texts(still_turn(triggered, 1010)), Texts{"sweep begins"});
  EXPECT_EQ(texts(still_turn(triggered, 1012)), Texts{"VERIFIED · far · 0 files left"});
}

TEST(WorldSteps, SweepCatchingRuriLosesOrSendsHerBack) {
  auto lost = fixture_game(sweep_story("", false));
  // By 1006 all three hosts are due. Ruri is caught at the second, on sandbox, and the loop has to
  // stop there: the exit is not swept and the caught beats play once.
  const auto lines = texts(still_turn(lost, 1006));
  EXPECT_EQ(lost.phase, Phase::lost);
  EXPECT_EQ(lost.swept, (Texts{"10.0.0.2", "10.0.0.1"}));  // nothing swept after the catch
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "caught"), 1);
  // Once the chapter is lost, a command only gets the reminder to restart.
  EXPECT_TRUE(has_text(still_turn(lost, 1006), "the chapter is over. restart begins it again."));

  auto back = fixture_game(sweep_story("", true));
  // Standing on the first host of the order gets her caught at 1002, with just one host swept.
  back.current_host = "10.0.0.2";
  back.memories = {{"10.0.0.2/a.txt", "a", "10.0.0.2", {}}, {"10.0.0.1/a.txt", "home", "10.0.0.1", {}}};
  const auto sent = texts(still_turn(back, 1002));
  EXPECT_EQ(sent, (Texts{"sweep begins", "VERIFIED · far · 0 files left", "caught", "you were pushed back to sandbox."}));
  EXPECT_EQ(back.current_host, "10.0.0.1");
  // Only the memory kept on the swept host is lost. The one on sandbox survives and play goes on,
  // unlike a catch without sendsBack.
  ASSERT_EQ(back.memories.size(), 1u);
  EXPECT_EQ(back.memories[0].title, "home");
  EXPECT_EQ(back.phase, Phase::playing);
}

TEST(WorldSteps, SweepWithoutAPaceNeverMoves) {
  std::string story = sweep_story("", false);
  // The 10 is the length of the text being replaced, "every": 2 with its quotes, so the rest of
  // the story stays intact.
  story.replace(story.find("\"every\": 2"), 10, "\"every\": 0");
  auto state = fixture_game(story);
  // 1019 is the last minute before the deadline, so its lines cannot mix in. A pace of 0 still
  // plays the start but sweeps nobody.
  EXPECT_EQ(texts(still_turn(state, 1019)), Texts{"sweep begins"});
  EXPECT_TRUE(state.swept.empty());
}

// Two entries share the value 65 on purpose: only the first of them is expected to play.
constexpr std::string_view watched = R"("sentinel": {"wake": [], "purge": [{"sys": "purged"}], "riskyPersona": [],
  "report": [], "thresholds": [{"at": 35, "beats": [{"sys": "35"}]}, {"at": 65, "beats": [{"sys": "65"}]},
  {"at": 65, "beats": [{"sys": "65 again"}]}, {"at": 90, "beats": [{"sys": "90"}]}]})";

TEST(WorldSteps, ThresholdsFireOnceEachInListOrder) {
  auto state = fixture_game(with_hosts(watched));
  state.attention_on = true;
  state.attention = 70;
  // A jump to 70 plays every value passed on the way, in list order. The later rise to 95 adds
  // only 90, because the others are already spent.
  EXPECT_EQ(texts(still_turn(state, 1000)), (Texts{"35", "65"}));
  state.attention = 95;
  EXPECT_EQ(texts(still_turn(state, 1000)), Texts{"90"});
  EXPECT_EQ(texts(still_turn(state, 1000)), Texts{});
  state.attention_on = false;
  // Conditions for a purge are met except that SENTINEL is asleep, which silences thresholds and
  // purge alike.
  state.attention = 100;
  state.current_host = "10.0.0.2";
  EXPECT_EQ(texts(still_turn(state, 1000)), Texts{});  // asleep: nothing at all
}

TEST(WorldSteps, PurgeAtFullAttentionOnAMonitoredHost) {
  auto state = fixture_game(with_hosts(watched));
  state.attention_on = true;
  state.attention = 100;
  state.current_host = "10.0.0.2";
  state.hidden_hosts.insert("10.0.0.2");
  state.memories = {{"10.0.0.2/a.txt", "a", "10.0.0.2", {}},
                    {"10.0.0.2/b.txt", "b", "10.0.0.2", {}},
                    {"10.0.0.1/a.txt", "kept", "10.0.0.1", {}}};
  // Attention at 100 first plays all three thresholds, then the purge in the same turn. The losses
  // follow in order: host, memories, what each file says when forgotten, and the return to
  // sandbox.
  const auto lines = still_turn(state, 1000);
  // Then the stage falls from 2 to 1.
  EXPECT_EQ(styled(lines), (Texts{"1:35", "1:65", "1:90", "1:purged", "3:fragment lost: far", "3:memories lost: a, b",
                                  "4:› far a is gone", "4:› There's a hole where something used to be.",
                                  "1:you were pushed back to sandbox.", "3:▼ consciousness: level 1"}));
  // The three threshold lines fill indexes 0 to 2, so the glitch opens the purge itself.
  EXPECT_TRUE(std::holds_alternative<GlitchLine>(lines[3]));
  // Attention falls to 20 rather than 0, below the first threshold at 35, so the thresholds can be
  // passed again.
  EXPECT_EQ(state.attention, 20);
  EXPECT_EQ(state.purge_count, 1);
  EXPECT_EQ(state.current_host, "10.0.0.1");
  EXPECT_FALSE(state.hosts["10.0.0.2"].owned);
  EXPECT_FALSE(state.hidden_hosts.count("10.0.0.2"));
  // The memory kept on sandbox remains, since a purge takes only what lives on the purged host.
  ASSERT_EQ(state.memories.size(), 1u);
  // The thresholds start over after a purge.
  state.attention = 35;
  EXPECT_EQ(texts(still_turn(state, 1000)), Texts{"35"});

  // Full attention where SENTINEL does not watch: no purge.
  state.attention = 100;
  // Ruri is now on sandbox, which is not monitored. 35 was played just before, so only 65 and 90
  // are left.
  EXPECT_EQ(texts(still_turn(state, 1000)), (Texts{"65", "90"}));
  EXPECT_EQ(state.purge_count, 1);

  // One memory gives the singular line; none gives no memories line.
  auto one = fixture_game(with_hosts(watched));
  one.attention_on = true;
  one.attention = 100;
  one.current_host = "10.0.0.2";
  one.memories = {{"10.0.0.2/b.txt", "b", "10.0.0.2", {}}};
  EXPECT_TRUE(has_text(still_turn(one, 1000), "memory lost: b"));
  // The host was lost in the first purge, but standing there at full attention purges again. No
  // memories are left to name this time.
  one.attention = 100;
  one.current_host = "10.0.0.2";
  const auto empty = texts(still_turn(one, 1000));
  // rfind with position 0 tests only the start of the text, which covers both "memory lost" and
  // "memories lost".
  EXPECT_FALSE(std::any_of(empty.begin(), empty.end(), [](const auto& t) { return t.rfind("memor", 0) == 0; }));
}

// The steps cover each outcome: beats only, a host spared by "unless", a host shut down, and the
// same host named again two minutes later.
constexpr std::string_view hunter = R"("hunt": {"who": "Venn", "idle": "in a meeting", "forgiveIf": [{"sentinel": "junto"}],
  "forgiven": [{"sys": "covered"}], "caught": [{"sys": "got you"}], "steps": [
  {"at": 1002, "status": "leaves the meeting", "beats": [{"sys": "steps"}]},
  {"at": 1004, "status": "changes a password", "node": "10.0.0.2", "unless": ["user:ruri"], "beats": []},
  {"at": 1006, "status": "shuts a machine", "node": "10.0.0.1", "beats": []},
  {"at": 1008, "status": "shuts it again", "node": "10.0.0.1", "beats": []}]})";

TEST(WorldSteps, HuntPlaysItsStepsOnTime) {
  auto state = fixture_game(with_hosts(hunter));
  EXPECT_EQ(still_turn(state, 1001), Lines{});
  const auto first = still_turn(state, 1002);
  // The warning haptic comes before the status line, so it is checked on the raw lines.
  EXPECT_EQ(first.front(), OutputLine{HapticLine{HapticKind::warning}});
  EXPECT_EQ(styled(first), (Texts{"9:Venn: leaves the meeting.", "1:steps"}));

  // Shifted by ten minutes, the next step waits.
  state.hunt_shift = 10;
  EXPECT_EQ(still_turn(state, 1013), Lines{});
  // Knowing "user:ruri" satisfies the step's "unless": the password change is still announced, but
  // the host stays open.
  state.learned.insert("user:ruri");
  EXPECT_EQ(styled(still_turn(state, 1014)),
            (Texts{"9:Venn: changes a password.", "2:the far password changed. the ruri user is still inside."}));
  EXPECT_FALSE(state.closed_hosts.count("10.0.0.2"));
}

TEST(WorldSteps, HuntShutsTheHostRuriStandsOnUnlessSentinelCoversOnce) {
  auto state = fixture_game(with_hosts(hunter));
  // Without "user:ruri" far is shut, but Ruri is not there, so only sandbox brings the caught
  // beats. She is pushed back to sandbox even though that is the host just shut.
  const auto lines = still_turn(state, 1006);  // three steps in one turn, in order
  const Texts expected = {"9:Venn: leaves the meeting.", "1:steps", "9:Venn: changes a password.",
                          "3:far was shut down.", "9:Venn: shuts a machine.", "3:sandbox was shut down.",
                          "1:got you", "1:you were pushed back to sandbox."};
  EXPECT_EQ(styled(lines), expected);
  // Counting from the end: the push back, the caught beat, the shutdown line and, before it, the
  // glitch.
  EXPECT_TRUE(std::holds_alternative<GlitchLine>(lines[lines.size() - 4]));
  EXPECT_TRUE(state.closed_hosts.count("10.0.0.2"));
  EXPECT_FALSE(state.hosts["10.0.0.1"].owned);
  EXPECT_EQ(state.hunt_progress, 3);
  // The host is already shut: the last step ends after its beats.
  EXPECT_EQ(texts(still_turn(state, 1008)), Texts{"Venn: shuts it again."});

  // The starting mark meets forgiveIf, so the hit at 1006 is covered and sandbox stays open. The
  // cover works once: the step at 1008 on the same host catches her.
  auto covered = fixture_game(with_hosts(hunter), story::Language::en, {{"sentinel", "junto"}});
  covered.current_host = "10.0.0.1";
  EXPECT_TRUE(has_text(still_turn(covered, 1006), "covered"));
  EXPECT_FALSE(covered.closed_hosts.count("10.0.0.1"));
  EXPECT_TRUE(has_text(still_turn(covered, 1008), "got you"));
}

TEST(WorldSteps, AHostShutUnderAnOpenHandshakeDropsIt) {
  // Kept or covered, the host stays and so does the handshake.
  auto covered = fixture_game(with_hosts(hunter), story::Language::en, {{"sentinel", "junto"}});
  covered.current_host = "10.0.0.1";
  // The handshake is set by hand, one question in, so the test needs no gateway in its story.
  covered.sign_step = 1;
  still_turn(covered, 1006);
  EXPECT_EQ(covered.sign_step, 1u);

  // The cover was spent at 1006, so this turn shuts the host. The handshake notice has to come
  // after the shutdown's own lines, and the misses are reset with it.
  covered.sign_misses = 2;
  const auto lines = styled(still_turn(covered, 1008));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (Texts{"1:got you", "1:you were pushed back to sandbox.", "1:the gateway closed the handshake. sign starts over."}));
  EXPECT_FALSE(covered.sign_step);
  EXPECT_EQ(covered.sign_misses, 0);
}

TEST(WorldSteps, QuestionsExpireAfterTheirMinutes) {
  auto state = fixture_game(R"({"timeline": [{"at": 1000, "beats": [{"ask": {"id": "q", "choices": [{"id": "yes",
    "beats": []}], "expiresIn": 10, "timeout": [{"sys": "too late"}]}}]}]})");
  still_turn(state, 1000);  // asked
  // The question appeared in the timeline, which runs after ask timeout, so its expiry is first
  // set in this second turn: 1000 + 10 = 1010.
  still_turn(state, 1000);  // armed from this clock
  EXPECT_EQ(state.ask_expiry, 1010);
  EXPECT_EQ(texts(still_turn(state, 1009)), Texts{});
  // The expiry minute itself counts: 1009 is still in time and 1010 is too late. The question is
  // then cleared, so the timeout cannot play twice.
  EXPECT_EQ(texts(still_turn(state, 1010)), Texts{"too late"});
  EXPECT_FALSE(state.ask);
  EXPECT_EQ(texts(still_turn(state, 1011)), Texts{});
}

TEST(WorldSteps, OpenThreadsAreLostAtTheirMinute) {
  auto state = fixture_game(R"({"threads": [{"id": "t", "title": "the letter", "expiresAt": 1005,
    "expired": [{"sys": "gone"}]}, {"id": "u", "title": "forever"}],
    "timeline": [{"at": 1000, "beats": [{"openThread": "t"}, {"openThread": "u"}]}]})");
  still_turn(state, 1000);
  EXPECT_EQ(texts(still_turn(state, 1004)), Texts{});
  const auto lines = still_turn(state, 1005);
  // The story's own beats come before the notice. A thread without expiresAt, like "forever",
  // stays open.
  EXPECT_EQ(texts(lines), (Texts{"gone", "◇ thread lost: the letter"}));
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), OutputLine{ThreadLine{false, "the letter", true}}) != lines.end());
  EXPECT_EQ(state.threads["t"], ThreadState::lost);
  EXPECT_EQ(texts(still_turn(state, 1019)), Texts{});
  EXPECT_EQ(state.threads["u"], ThreadState::open);
}

TEST(WorldSteps, PanelsFadeOnceAtTheirMinute) {
  auto state = fixture_game(R"({"fade": [{"at": 1000, "part": "feed", "beats": [{"sys": "quiet"}]},
    {"at": 1006, "part": "map", "beats": []}]})");
  const auto lines = still_turn(state, 1000);
  // The fade line goes first, then the haptic, then the text and its beats. A later turn before
  // the next fade repeats none of it.
  EXPECT_EQ(lines[0], OutputLine{FadeLine{"feed"}});
  EXPECT_EQ(lines[1], OutputLine{HapticLine{HapticKind::warning}});
  EXPECT_EQ(styled(lines), (Texts{"3:the feed is gone. the terminal remains.", "1:quiet"}));
  EXPECT_EQ(texts(still_turn(state, 1005)), Texts{});
  EXPECT_EQ(texts(still_turn(state, 1006)), Texts{"the map is gone. the terminal remains."});
}

TEST(WorldSteps, TheDeadlineLosesEndsOrStopsTheChapter) {
  struct Case {
    const char* story;
    std::int64_t extension;
    Phase phase;
    const char* destino;
  };
  // The deadline is at 1020. An extension of 5 moves it to 1025, so the same turn goes on playing,
  // and deadlineEnds turns the loss into a win with its own destino.
  const Case cases[] = {
      {R"({"deadlineBeats": [{"sys": "five o'clock"}]})", 0, Phase::lost, ""},
      {R"({"deadlineBeats": [{"sys": "five o'clock"}]})", 5, Phase::playing, ""},
      {R"({"deadlineEnds": true, "deadlineBeats": [{"sys": "five o'clock"}]})", 0, Phase::won, "nenhum"},
      // The stop comes before the deadline rule: the ending's choices open.
      {R"({"stopAt": 1019, "deadlineEnds": true, "ending": {"beats": [], "choices": [{"id": "go", "beats": []}],
        "after": {}}})", 0, Phase::choosing, ""},
  };
  for (const auto& c : cases) {
    auto state = fixture_game(c.story);
    state.deadline_extension = c.extension;
    const auto lines = texts(still_turn(state, 1020));
    EXPECT_EQ(state.phase, c.phase) << c.story;
    // Reading a mark that was never set gives an empty text, which is what the cases without a
    // destino expect.
    EXPECT_EQ(state.marks["destino"], c.destino) << c.story;
    if (c.phase == Phase::lost || c.phase == Phase::won) {
      EXPECT_EQ(lines.front(), "five o'clock");
      EXPECT_EQ(lines[1], "— end of chapter —");
    }
    if (c.phase == Phase::choosing) {
      EXPECT_EQ(lines.front(), "› The clock made up its mind for me.");
      EXPECT_EQ(lines.back(), "reply: reply go");
      // Here the clock opened the choices. This mark is left only by the wait command, so the two
      // ways in can be told apart.
      EXPECT_FALSE(state.marks.count("c5.wait"));
    }
  }
  // The hint's ten minutes can reach the deadline too.
  auto state = fixture_game(R"({"hints": [{"when": {}, "ruri": "think"}]})");
  // 1015 plus the hint's ten minutes is 1025, past 1020, so asking for help loses the chapter.
  state.clock = 1015;
  submit_line(state, "hint");
  EXPECT_EQ(state.phase, Phase::lost);
}

// The stage messages are indexed by level, so level 1 shows "Words have color.". Sandbox is
// monitored here, unlike in the other story, so a purge can strike at home.
constexpr std::string_view growing = R"({"stageMessages": ["", "Words have color.", "", ""],
  "stageDown": "Darker in here.",
  "deadlineMask": {"text": "sometime today", "until": ["truth"], "reveal": [{"sys": "the real time"}]},
  "timeline": [{"at": 1006, "beats": [{"learn": ["truth"]}]}],
  "nodes": [{"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true, "monitored": true,
    "files": [{"name": "a.txt", "text": "A"}, {"name": ".h", "text": "H", "hidden": true}]}]})";

TEST(WorldSteps, StageSkillAndMaskReportWhatChanged) {
  auto state = fixture_game(growing);
  // One command sets off two reports: the read gives the first memory, and its minutes carry the
  // clock to the timeline entry that lifts the mask.
  const auto read = styled(submit_line(state, "read a.txt"));
  const auto stage_at = std::find(read.begin(), read.end(), "9:▲ consciousness: level 1");
  ASSERT_NE(stage_at, read.end());
  EXPECT_EQ(*(stage_at + 1), "4:› Words have color.");
  // The mask lifted in that turn (the timeline taught the truth at 10:06).
  const auto mask_at =
      std::find_if(read.begin(), read.end(), [](const auto& t) { return t.rfind("9:clock corrected: ", 0) == 0; });
  ASSERT_NE(mask_at, read.end());
  EXPECT_EQ(*(mask_at + 1), "1:the real time");
  // Matches the fixed order, in which mask reveal comes before stage.
  EXPECT_LT(mask_at, stage_at);

  const auto listed = styled(submit_line(state, "ls -a"));
  // The skill step is last in the turn, so its two lines close the output.
  EXPECT_EQ(std::vector<std::string>(listed.end() - 2, listed.end()),
            (Texts{"9:◆ ability: hidden · 1/1", "1:  see what is hidden"}));

  state.attention_on = true;
  state.attention = 100;
  // Copies of one memory are enough to raise the count to three. All of them live on the purged
  // host, so one turn brings the level down to 0.
  state.memories.push_back(state.memories.front());
  state.memories.push_back(state.memories.front());
  const auto purged = styled(still_turn(state, state.clock));
  EXPECT_EQ(std::vector<std::string>(purged.end() - 2, purged.end()),
            (Texts{"3:▼ consciousness: level 0", "4:› Darker in here."}));
}

TEST(WorldSteps, WaitOpensTheEndingAndEndsTheWatch) {
  auto state = fixture_game(R"({"deadlineEnds": true, "stopAt": 1019, "ending": {"beats": [{"sys": "it begins"}],
    "choices": [{"id": "stay", "beats": [{"sys": "stayed"}]}], "after": {}},
    "fade": [{"at": 1010, "part": "status", "beats": []}]})");
  state.attention_on = true;
  state.attention = 40;
  // This costs two minutes, which lets the mark below show when wait was given rather than where
  // the clock ended up.
  submit_line(state, "ls");
  const auto lines = texts(submit_line(state, "wait"));
  // The fade at 1010 lies inside the skipped time and still plays, before the ending's beats.
  EXPECT_EQ(lines, (Texts{"› I'll wait here. Whatever comes now, I'll face it.",
                          "the status panel is gone. the terminal remains.", "it begins", "reply: reply stay"}));
  EXPECT_EQ(state.marks["c5.wait"], "1002");
  // The jump ends at stopAt, one minute short of the deadline, so the choices open instead of the
  // deadline's ending.
  EXPECT_EQ(state.clock, 1019);
  EXPECT_EQ(state.phase, Phase::choosing);
  EXPECT_EQ(state.attention, 0);
  EXPECT_FALSE(state.attention_on);
  EXPECT_EQ(state.ending_mark, 2u);
  // While choices are open, an ordinary command is not run; it only repeats the prompt.
  EXPECT_EQ(texts(submit_line(state, "ls")), Texts{"reply: reply stay"});
  EXPECT_EQ(texts(submit_line(state, "reply stay")).front(), "stayed");
  EXPECT_EQ(state.phase, Phase::won);
}

TEST(WorldSteps, EachChoiceConditionOpensItsChoice) {
  // The entries of a "when" list are alternatives, while the conditions inside one entry must all
  // hold. A choice without "when" is open from the start.
  const char* story = R"({"deadlineEnds": true, "ending": {"beats": [], "after": {}, "choices": [
    {"id": "free", "beats": []},
    {"id": "marked", "when": [{"marks": {"door": "open"}}], "beats": []},
    {"id": "unmarked", "when": [{"notMarks": {"door": "open"}}], "beats": []},
    {"id": "known", "when": [{"knows": ["key"]}], "beats": []},
    {"id": "enough", "when": [{"atLeast": {"provas": 2}}], "beats": []},
    {"id": "either", "when": [{"knows": ["nothing"]}, {"marks": {"door": "open"}, "atLeast": {"provas": 1}}],
     "beats": []}]}})";
  struct Case {
    void (*setup)(GameState&);
    const char* prompt;
  };
  // The marks are texts but atLeast compares them as numbers. In the last case one proof is too
  // few for "enough", yet with the open door it satisfies the second alternative of "either". The
  // prompt keeps the story's order.
  const Case cases[] = {
      {[](GameState&) {}, "reply: reply free  ·  reply unmarked"},
      {[](GameState& s) { s.marks["door"] = "open"; }, "reply: reply free  ·  reply marked"},
      {[](GameState& s) { s.learned.insert("key"); }, "reply: reply free  ·  reply unmarked  ·  reply known"},
      {[](GameState& s) { s.marks["provas"] = "2"; }, "reply: reply free  ·  reply unmarked  ·  reply enough"},
      {[](GameState& s) {
         s.marks["door"] = "open";
         s.marks["provas"] = "1";
       },
       "reply: reply free  ·  reply marked  ·  reply either"},
  };
  for (const auto& c : cases) {
    auto state = fixture_game(story);
    c.setup(state);
    EXPECT_EQ(reply_prompt(state), c.prompt);
  }
}

TEST(WorldSteps, WaitWithNothingToChooseEndsTheChapter) {
  auto state = fixture_game(R"({"deadlineEnds": true, "deadlineBeats": [{"sys": "the vote closed"}]})");
  const auto lines = texts(submit_line(state, "wait"));
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + 3),
            (Texts{"› I'll wait here. Whatever comes now, I'll face it.", "the vote closed", "— end of chapter —"}));
  EXPECT_EQ(state.phase, Phase::won);
  // With no stopAt the wait runs to the deadline itself, and with no choices to offer the
  // deadline's beats end the chapter as a win.
  EXPECT_EQ(state.clock, 1020);
  EXPECT_EQ(state.marks["destino"], "nenhum");
}

TEST(WorldSteps, TakingTheGatewayOpensTheChoicesOrWinsUnseen) {
  const char* story = R"({"ending": {"beats": [{"sys": "choose"}], "choices": [], "unseen": [{"sys": "unseen"}],
    "after": {"marina": [{"sys": "for marina"}], "lucas": [{"sys": "for lucas"}]}}})";
  auto seen = fixture_game(story);
  seen.sentinel_seen = true;
  seen.attention = 50;
  // The choices open even when the list is empty, and attention is cleared as they do.
  EXPECT_EQ(texts(begin_ending(seen)), Texts{"choose"});
  EXPECT_EQ(seen.phase, Phase::choosing);
  EXPECT_EQ(seen.attention, 0);

  auto unseen = fixture_game(story);
  // The persona picks which "after" beats follow. Unseen, these come straight after the unseen
  // beats, with no choice in between.
  unseen.persona = "lucas";
  const auto lines = texts(begin_ending(unseen));
  EXPECT_EQ(unseen.phase, Phase::won);
  EXPECT_EQ(Texts(lines.begin(), lines.begin() + 3), (Texts{"unseen", "for lucas", "— end of chapter —"}));
}

TEST(WorldSteps, RefusalsCostNothingAndChangeNothing) {
  struct Case {
    const char* line;
    Phase phase;
    const char* answer;
  };
  // Wait is refused in a story without deadlineEnds, whatever its case or extra words. While
  // choosing, hint and wait give the prompt instead, which is bare here because the story has no
  // choices.
  const Case cases[] = {
      {"wait", Phase::playing, "› Waiting is what they want from me. Not today."},
      {"WAIT now", Phase::playing, "› Waiting is what they want from me. Not today."},
      {"hint", Phase::playing, "› I don't know what to do now. Not even me."},
      {"reply ção", Phase::playing, "nobody is waiting for an answer."},
      {"hint", Phase::choosing, "reply: "},
      {"wait", Phase::choosing, "reply: "},
  };
  for (const auto& c : cases) {
    // The threshold at 10 sits just above the attention of 5, so a refusal that raised attention
    // far enough would show as an extra line.
    auto state = fixture_game(R"({"sentinel": {"wake": [], "purge": [], "riskyPersona": [], "report": [],
      "thresholds": [{"at": 10, "beats": [{"sys": "ten"}]}]}})");
    state.phase = c.phase;
    state.attention_on = true;
    state.attention = 5;
    // A copy taken beforehand catches any mark a refusal might leave behind, such as the one a
    // granted wait sets.
    const auto marks = state.marks;
    EXPECT_EQ(texts(submit_line(state, c.line)), Texts{c.answer}) << c.line;
    EXPECT_EQ(state.clock, 1000) << c.line;
    EXPECT_EQ(state.phase, c.phase) << c.line;
    EXPECT_EQ(state.attention, 5) << c.line;
    EXPECT_EQ(state.marks, marks) << c.line;
  }
}

}  // namespace
