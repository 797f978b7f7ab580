// The hunt seen from the player's side: trace, send and inspecting a file.

#include <gtest/gtest.h>

#include "campaign_fixture.hpp"
#include "world/hunt.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::Play;
using hv::testing::styled;
using hv::testing::texts;
using hv::testing::world_print;

constexpr const char* pursuit = "commands/hunt.en.json";

// Every case starts a fresh game and sets the hunt by hand, so the reply depends on progress,
// shift, route mark and learned agenda alone. The hunter's present place comes first; a second
// line follows when another step is active.
TEST(Trace, FollowsTheHunter) {
  struct Case {
    std::int64_t progress;
    bool foresee;
    const char* route;
    std::int64_t shift;
    std::vector<std::string> lines;
  };
  // The shift moves the announced time by as many minutes: 10:15 with shift 0 becomes 10:25 with
  // shift 10. With one step carried out, the route mark relay makes a second step active, and that
  // is the one announced for 15:35.
  const Case cases[] = {
      {0, false, nullptr, 0, {"9:Venn: at his desk.", "1:his next move, you do not know."}},
      {0, true, nullptr, 0, {"9:Venn: at his desk.", "1:next move, at 10:15: in the lab."}},
      {0, true, nullptr, 10, {"9:Venn: at his desk.", "1:next move, at 10:25: in the lab."}},
      {1, true, "relay", 0, {"9:Venn: in the lab.", "1:next move, at 15:35: at the relay."}},
      // The second step is not active without its mark: nothing comes next.
      {1, false, nullptr, 0, {"9:Venn: in the lab."}},
      // Fewer steps active than carried out: the last active one stands.
      {2, true, nullptr, 0, {"9:Venn: in the lab."}},
  };
  for (const auto& c : cases) {
    Play play(pursuit);
    play.state.hunt_progress = c.progress;
    play.state.hunt_shift = c.shift;
    // Learning k:agenda replaces the admission that his next move is unknown with a time and a
    // place.
    if (c.foresee) play.state.learned.insert("k:agenda");
    if (c.route) play.state.marks["route"] = c.route;
    // Read after the setup and right before the command, so the growth checked below is the cost
    // of trace alone.
    const std::int64_t clock = play.state.clock;
    EXPECT_EQ(styled(play.line("trace")), c.lines) << c.progress << " " << c.foresee;
    EXPECT_GT(play.state.clock, clock);
  }
}

// Three closed ids go in and two names come out: an id with nothing to show is left out, not
// printed raw. The list closes the reply, which is why back() is enough.
TEST(Trace, NamesTheShutHostsAndWhatTheSweepTook) {
  Play play(pursuit);
  play.state.closed_hosts = {"lab", "gone", "desk"};
  EXPECT_EQ(styled(play.line("trace")).back(), "3:shut down: ws-venn, lab-01");

  Play sweep("commands/archive.en.json");
  EXPECT_EQ(styled(sweep.line("trace")), std::vector<std::string>{"3:no one is after you here."});
  // Setting the sweep's start is what switches trace from the "no one" answer to the sweep report,
  // which says (none) while nothing has been taken.
  sweep.state.sweep_start = 600;
  EXPECT_EQ(styled(sweep.line("trace")), std::vector<std::string>{"9:LETHE has already taken: (none)."});
  // Again an id without a name drops out, and "/" is shown as root. Things faded from the screen
  // get a line of their own, which is absent above while that list is empty.
  sweep.state.swept = {"old", "nowhere", "/"};
  sweep.state.faded = {"map", "feed"};
  EXPECT_EQ(styled(sweep.line("trace")), (std::vector<std::string>{"9:LETHE has already taken: oldest, root.",
                                                                  "3:and from the screen: the map, the feed."}));
}

// A refused send must leave the printed world state as it was. The refusals come from different
// checks: destination, something to send, right host, access to that host, and whether the story
// has the command.
TEST(Send, RefusalsCostNothing) {
  Play play(pursuit);
  const std::pair<const char*, const char*> cases[] = {
      {"send", "3:send <destination>: marina, press"},
      {"send nobody", "3:send <destination>: marina, press"},
      {"send marina", "4:› Nothing to send yet."},
  };
  for (const auto& [line, answer] : cases) {
    const std::string before = world_print(play.state);
    EXPECT_EQ(styled(play.line(line)), std::vector<std::string>{answer}) << line;
    EXPECT_EQ(world_print(play.state), before) << line;
  }
  // The host is set directly, without a connect command, so no other effects mix in. Away from the
  // mail server the answer names the server to use.
  play.state.current_host = "desk";
  EXPECT_EQ(styled(play.line("send marina")),
            std::vector<std::string>{"3:no mail goes out from here. the server is mailhost."});
  play.state.current_host = "mail";
  // Being on the right host is not enough: once it is no longer owned, access is refused before
  // the destination or the proofs matter.
  play.state.hosts["mail"].owned = false;
  EXPECT_EQ(styled(play.line("send marina")),
            std::vector<std::string>{"3:access denied. you are not in this machine yet. try inspect."});

  auto elsewhere = fixture_game();
  EXPECT_EQ(styled(submit_line(elsewhere, "send x")), std::vector<std::string>{"3:command not found: send. type help."});
}

// Sending counts the proofs read in this chapter, adds those inherited, wins the game and leaves
// the total in the marks for later chapters.
TEST(Send, SendsTheProofsAndEndsTheChapter) {
  struct Case {
    std::vector<const char*> reads;
    const char* inherited;
    std::vector<std::string> head;
    const char* proofs;
  };
  // In the second case two proofs are read here and 3 are inherited, so 5 are sent and an extra
  // line splits the sum; plain.txt does not count. An inherited "x" is no number and adds nothing,
  // so that line is missing.
  const Case cases[] = {
      {{"proof-1.txt"}, nullptr, {"2:sent: 1 proof to Marina.", "2:Marina has it."}, "1"},
      {{"proof-1.txt", "proof-2.txt", "plain.txt"},
       "3",
       {"2:sent: 5 proofs to Marina.", "1:2 from here, 3 from the cold archive.", "2:Marina has it."},
       "5"},
      {{"proof-2.txt"}, "x", {"2:sent: 1 proof to Marina.", "2:Marina has it."}, "1"},
  };
  for (const auto& c : cases) {
    hv::story::Marks inherited;
    if (c.inherited) inherited["provas"] = c.inherited;
    Play play(pursuit, inherited);
    for (const auto* file : c.reads) play.line(std::string("read ") + file);
    const auto lines = play.line("send MARINA");
    ASSERT_FALSE(lines.empty());
    // The progress line is checked on the raw output because styled() leaves it out: the expected
    // heads begin with the sent line.
    EXPECT_EQ(lines.front(), (OutputLine{ProgressLine{"sending", 2.0}}));
    auto shown = styled(lines);
    // Cuts off whatever follows the head, so later story text is not pinned. A reply that is too
    // short is padded with empty strings and still fails the comparison.
    shown.resize(c.head.size());
    EXPECT_EQ(shown, c.head);
    EXPECT_EQ(play.state.phase, Phase::won);
    EXPECT_EQ(play.state.marks["destino"], "marina");
    EXPECT_EQ(play.state.marks["provas"], c.proofs);
    EXPECT_EQ(play.state.marks["lucas"], "neutro");
    EXPECT_EQ(play.state.marks["isca"], "0");
  }
}

// The reply carries its lines and a charge flag, which tells whether the inspection costs the
// player. A name that is not found is free, and names are matched with their case: Plain.txt is
// not plain.txt.
TEST(InspectFile, BaitMetaAndPlainFiles) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool charge;
  };
  const Case cases[] = {
      {"budget.txt", {"3:budget.txt: created just now by dr.venn · 15:45. bait."}, true},
      {"agenda.txt", {"2:agenda.txt · owner venn · 09:12", "4:› His hand."}, true},
      {"plain.txt", {"2:plain.txt: no one has touched it today."}, true},
      {"Plain.txt", {"3:file not found: Plain.txt"}, false},
  };
  for (const auto& c : cases) {
    Play play(pursuit);
    EXPECT_TRUE(hv::world::node_has_file(play.state.story->nodes[0], "plain.txt"));
    const auto reply = hv::world::inspect_file_command(play.state, c.name, 0, true);
    EXPECT_EQ(styled(reply.lines), c.lines) << c.name;
    EXPECT_EQ(reply.charge, c.charge) << c.name;
  }
  Play play(pursuit);
  const auto refused = hv::world::inspect_file_command(play.state, "plain.txt", 2, false);
  // Sixteen characters cover exactly the prefix "3:access denied.", so the advice after it may
  // change without breaking the test.
  EXPECT_EQ(styled(refused.lines).front().substr(0, 16), "3:access denied.");
}

// With a reading level in the story, the meta text comes on a line of its own and the onInspect
// beat is told once. The second inspection repeats the first two lines and drops the third.
TEST(InspectFile, WithReadingLevelsTheBeatsRunOnce) {
  auto state = fixture_game(R"({"reading": {"start": 1}, "nodes": [
    {"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true, "files": [
      {"name": "log.txt", "text": "x", "meta": "kept by venn", "onInspect": [{"ruri": "Again."}]}]}]})");
  const auto first = styled(hv::world::inspect_file_command(state, "log.txt", 0, true).lines);
  const auto second = styled(hv::world::inspect_file_command(state, "log.txt", 0, true).lines);
  // Must stop the test on a wrong size, since the lines below index up to 2 and build a range of
  // two elements.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1], "1:  kept by venn");
  EXPECT_EQ(first[2], "4:› Again.");
  EXPECT_EQ(second, std::vector<std::string>(first.begin(), first.begin() + 2));
}

}  // namespace
