// Moving through the lab without networks: scan, link, back, spread and hide,
// the defence test and the copy names SENTINEL lets through.

#include <gtest/gtest.h>

#include "engine/story_queries.hpp"
#include "people_fixture.hpp"
#include "world/taking_hosts.hpp"

namespace {

using namespace hv::engine;
using hv::testing::lab_game;
using hv::testing::play;
using hv::testing::stand_on;
using hv::testing::styled;
using hv::testing::texts;

// The spacing is part of the expectation, since the scan pads address and name into columns. The
// tests put the style number in front.
const std::string chat_row = "  10.0.0.2     chat         [defence: the channel]";

// One story runs through both scans, because the extra lines must appear the first time and not
// the second.
TEST(Moves, ScanListsTheLinksThenTheFirstScanLinesOnce) {
  auto state = lab_game();
  const auto first = submit_line(state, "scan");
  // The progress line is in the raw output but styled leaves it out, so it has to be checked by
  // type here.
  ASSERT_TRUE(std::holds_alternative<ProgressLine>(first.front()));
  // The link that names no host is left out.
  EXPECT_EQ(styled(first), (std::vector<std::string>{"2:" + chat_row, "4:› Other rooms. Each one has a number and a name.",
                                                     "1:tip: link <ip> goes to a machine on the list. once there, "
                                                     "inspect shows what guards it."}));
  EXPECT_TRUE(state.hosts.at("10.0.0.2").discovered);
  EXPECT_GT(state.clock, 1000);
  EXPECT_EQ(styled(submit_line(state, "scan")), std::vector<std::string>{"2:" + chat_row});

  // From the chat three kinds of row show up together. Ownership replaces the description of the
  // defence, but the SENTINEL label stays even on an owned host.
  stand_on(state, "10.0.0.2", true);
  state.hosts.at("10.0.0.3").owned = true;
  const auto rows = texts(submit_line(state, "scan")).front();
  // The line break in the searched text proves that the row ends there, so the sandbox has no
  // SENTINEL label.
  EXPECT_NE(rows.find("  10.0.0.1     sandbox      [yours]\n"), std::string::npos) << rows;
  EXPECT_NE(rows.find("  10.0.0.3     files        [yours]  · SENTINEL\n"), std::string::npos) << rows;
  EXPECT_NE(rows.find("  10.0.0.4     open         [no defence]  · SENTINEL\n"), std::string::npos) << rows;
}

TEST(Moves, ScanLinesOfTheChapterWhenTheTableHasThem) {
  auto state = lab_game();
  // The chapter is set directly. Its own lines take the place of the default ones and still come
  // after the rows.
  state.chapter = "chapter3";
  const auto lines = texts(submit_line(state, "scan"));
  EXPECT_EQ(lines[1], "› Folders in a row, one per Friday. The oldest is the farthest.");
  EXPECT_EQ(lines[2], "tip: link <date> opens that Friday's folder.");
}

TEST(Moves, RefusalsCostNothingAndChangeNothing) {
  struct Case {
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {"link", "3:unknown host: (none). use scan to discover machines."},
      {"link 10.0.0.3", "3:unknown host: 10.0.0.3. use scan to discover machines."},
      {"link CHAT", "3:unknown host: CHAT. use scan to discover machines."},
      {"link 10.0.0.1", "1:you are already here."},
      {"link 10.0.0.6", "3:shut is closed. off at noon"},
      {"link 10.0.0.4", "3:open is shut down. Venn locked it."},
      {"link 10.0.0.2 a/b", "3:a/b can't be a process name. use letters, digits, -, _ and . only."},
      {"back", "1:you're already where you started."},
      {"spread", "1:a fragment of you already lives here."},
      {"hide", "1:no one is watching here. there's nothing to hide."},
  };
  for (const auto& c : cases) {
    auto state = lab_game();
    // Without this the closed hosts and the bad copy name would stop at "unknown host" and never
    // reach the refusal they are meant to show.
    for (const char* key : {"10.0.0.2", "10.0.0.4", "10.0.0.6"}) state.hosts.at(key).discovered = true;
    state.closed_hosts.insert("10.0.0.4");
    const auto before = state.hosts;
    EXPECT_EQ(styled(submit_line(state, c.line)), std::vector<std::string>{c.answer}) << c.line;
    EXPECT_EQ(state.clock, 1000) << c.line;
    EXPECT_EQ(state.current_host, "10.0.0.1") << c.line;
    EXPECT_FALSE(state.hosts.at("10.0.0.2").owned) << c.line;
  }
}

// A host that takes guests becomes owned on arrival, and its neighbours are named and marked as
// discovered in the same step.
TEST(Moves, LinkTakesAnOpenLoginAndShowsTheNewNeighbours) {
  auto state = lab_game();
  // The result holds just the output of the last line played: nothing from the scan is among the
  // expected texts.
  const auto lines = play(state, {"scan", "link 10.0.0.2"});
  EXPECT_EQ(styled(lines), (std::vector<std::string>{
                               "2:now on chat (10.0.0.2)", "2:chat · joined as guest",
                               "2:from here she can see: files (10.0.0.3) · SENTINEL, open (10.0.0.4) · SENTINEL, "
                               "gate (10.0.0.5) · SENTINEL, shut (10.0.0.6), mail (10.0.0.8), quiet (10.0.0.7)"}));
  EXPECT_TRUE(state.hosts.at("10.0.0.2").owned);
  EXPECT_TRUE(state.hosts.at("10.0.0.7").discovered);
  EXPECT_EQ(texts(play(state, {"back"})), std::vector<std::string>{"back on sandbox."});
  // Without a scan first, taking a host names no neighbours.
  auto unscanned = lab_game();
  // Marking the host by hand lets link accept it while keeping the game free of any scan, which is
  // the condition under test.
  unscanned.hosts.at("10.0.0.2").discovered = true;
  EXPECT_EQ(texts(submit_line(unscanned, "link 10.0.0.2")).size(), 2u);
}

// Moving and owning are separate: she changes host even when she can't take it, so commands that
// need ownership still refuse there.
TEST(Moves, ArrivingWhereNoFragmentCanLiveYet) {
  auto state = lab_game();
  stand_on(state, "10.0.0.2", true);
  state.hosts.at("10.0.0.7").discovered = true;
  state.hosts.at("10.0.0.5").discovered = true;
  EXPECT_EQ(styled(submit_line(state, "link 10.0.0.7")).back(),
            "1:you're here, but no fragment of you lives here yet. inspect shows what's in the way.");
  EXPECT_EQ(state.current_host, "10.0.0.7");
  EXPECT_FALSE(state.hosts.at("10.0.0.7").owned);
  // SENTINEL is awake before this link, which adds the last line about being watched. Arriving
  // does not wake it here.
  state.attention_on = true;
  const auto gate = styled(submit_line(state, "link 10.0.0.5"));
  EXPECT_EQ(gate, (std::vector<std::string>{"2:now on gate (10.0.0.5)",
                                            "1:you're at the door, but it only opens to a signed connection: sign.",
                                            "3:SENTINEL is watching this machine."}));
}

TEST(Moves, AWatchedLoginWakesSentinelUnlessTheCopyNameIsExcepted) {
  auto asleep = lab_game();
  stand_on(asleep, "10.0.0.2", true);
  asleep.hosts.at("10.0.0.3").discovered = true;
  asleep.learned = {"acesso:files", "disfarce:maint"};
  // Copied before either game moves, so the two runs differ in nothing but the name given to the
  // copy.
  auto awake = asleep;

  // The name begins with an exception she has learned, so SENTINEL comments on the copy and stays
  // asleep. The host's own lines come before its remark.
  const auto excepted = submit_line(asleep, "link 10.0.0.3 maint-07");
  EXPECT_EQ(styled(excepted), (std::vector<std::string>{"2:now on files (10.0.0.3)", "2:files let you in.",
                                                        "1:your copy runs as maint-07.", "4:› Folders.",
                                                        "7:[SENTINEL] Maintenance. Ignoring."}));
  EXPECT_FALSE(asleep.attention_on);

  const auto woken = submit_line(awake, "link 10.0.0.3 other");
  EXPECT_EQ(texts(woken), (std::vector<std::string>{"now on files (10.0.0.3)", "files let you in.",
                                                    "your copy runs as other.", "› Folders.", "[SENTINEL] I see you.",
                                                    "SENTINEL is watching this machine."}));
  // The pause is looked for by value because the text list above can't show it and its position
  // isn't fixed by this test.
  EXPECT_TRUE(std::find(woken.begin(), woken.end(), OutputLine{PauseLine{0.8}}) != woken.end());
  EXPECT_TRUE(awake.attention_on && awake.sentinel_seen);
}

TEST(Moves, SpreadWakesSentinelBeforeTheHostsOwnLines) {
  auto state = lab_game();
  stand_on(state, "10.0.0.4", false);
  const auto lines = submit_line(state, "spread");
  // The raw output is compared by position below, so a wrong length ends the test before any index
  // goes out of range.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], OutputLine(ProgressLine{"copying", 2.2}));
  EXPECT_EQ(lines[1], OutputLine(HapticLine{HapticKind::success}));
  EXPECT_EQ(lines[2], OutputLine(TextLine{"FRAGMENT COPIED · OPEN", LineStyle::big}));
  // The order is the point: the success buzz and the title come first, then the warning buzz and
  // SENTINEL's line. The host is owned in spite of the waking.
  EXPECT_EQ(lines[3], OutputLine(HapticLine{HapticKind::warning}));
  EXPECT_EQ(lines[4], OutputLine(TextLine{"[SENTINEL] I see you.", LineStyle::sentinel}));
  EXPECT_TRUE(state.hosts.at("10.0.0.4").owned);

  // A refused copy prints the host's reason and then a second line, which is present even though
  // its text is empty here.
  auto blocked = lab_game();
  stand_on(blocked, "10.0.0.7", false);
  EXPECT_EQ(styled(submit_line(blocked, "spread")),
            (std::vector<std::string>{"3:you can't copy yourself here: locked desk", "1:"}));
  // The name is checked before anything is copied, so a bad one leaves the host untouched.
  auto named = lab_game();
  stand_on(named, "10.0.0.4", false);
  EXPECT_EQ(styled(submit_line(named, "spread a:b")).front(),
            "3:a:b can't be a process name. use letters, digits, -, _ and . only.");
  EXPECT_FALSE(named.hosts.at("10.0.0.4").owned);
}

// The same command is given three times while one condition changes at a time: first the exception
// isn't learned, then it is but SENTINEL is awake, and at last both conditions hold.
TEST(Moves, ASignedOnlyGatewayTakesOnlyAnExceptedCopyWhileSentinelSleeps) {
  auto state = lab_game();
  stand_on(state, "10.0.0.5", false);
  // Replaces everything learned. This entry alone doesn't let a copy through the gate.
  state.learned = {"chave:ana"};
  EXPECT_EQ(styled(submit_line(state, "spread maint-1")),
            std::vector<std::string>{"3:gate refuses copies. it only takes a signed connection: sign."});
  state.learned.insert("disfarce:maint");
  state.attention_on = true;
  EXPECT_EQ(styled(submit_line(state, "spread maint-1")).size(), 1u);
  state.attention_on = false;
  // SENTINEL never woke and the story tells that crossing: won at once.
  const auto lines = texts(submit_line(state, "spread maint-1"));
  EXPECT_EQ(state.phase, Phase::won);
  // Just the first five lines are pinned, leaving the rest of the ending free to change. Taking
  // them this way relies on there being at least five.
  const std::vector<std::string> head(lines.begin(), lines.begin() + 5);
  EXPECT_EQ(head, (std::vector<std::string>{"FRAGMENT COPIED · GATE", "your copy runs as maint-1.",
                                            "[SENTINEL] Maintenance. Ignoring.", "nobody saw", "› after marina"}));
}

// Hiding needs an owned host, a SENTINEL that is awake and a trail not yet wiped there; each
// missing condition has its own answer.
TEST(Moves, HideWipesThirtyOnceAndOnlyWhereSentinelWatches) {
  auto state = lab_game();
  stand_on(state, "10.0.0.3", false);
  state.attention_on = true;
  EXPECT_EQ(styled(submit_line(state, "hide")),
            std::vector<std::string>{"3:access denied. you are not in this machine yet. try inspect."});
  state.hosts.at("10.0.0.3").owned = true;
  state.attention = 75;
  EXPECT_EQ(texts(submit_line(state, "hide")), std::vector<std::string>{"trail wiped. for now SENTINEL looks elsewhere."});
  // 75 less 30 is 45. The check is a range, so a small rise in attention while the command runs
  // doesn't fail it.
  EXPECT_GE(state.attention, 45);
  EXPECT_LT(state.attention, 75);
  EXPECT_EQ(texts(submit_line(state, "hide")), std::vector<std::string>{"your trail here is already wiped."});
  auto low = lab_game();
  stand_on(low, "10.0.0.4", true);
  low.attention_on = true;
  // Below 30 the result stops at 0: 20 less 30 must not leave a negative attention.
  low.attention = 20;
  submit_line(low, "hide");
  EXPECT_EQ(low.attention, 0);
}

TEST(Moves, CopyNames) {
  // Letters outside ASCII are allowed, and an empty name is not bad either, so leaving the name
  // out isn't an error.
  for (const char* good : {"ruri-2", "nó_01", "a.b", ""}) EXPECT_FALSE(is_bad_proc_name(good)) << good;
  for (const char* bad : {"a b", "a/b", "a:b", "x!"}) EXPECT_TRUE(is_bad_proc_name(bad)) << bad;
  auto state = lab_game();
  state.learned = {"disfarce:maint"};
  // The exception is matched at the start of the name whatever its case, so "Maint-07" passes and
  // "xmaint-07" does not. It also has to be learned: with the set cleared, the right name finds
  // nothing.
  EXPECT_NE(sentinel_exception(state, "Maint-07"), nullptr);
  EXPECT_EQ(sentinel_exception(state, "xmaint-07"), nullptr);
  EXPECT_EQ(sentinel_exception(state, std::nullopt), nullptr);
  state.learned.clear();
  EXPECT_EQ(sentinel_exception(state, "maint-07"), nullptr);
}

}  // namespace
