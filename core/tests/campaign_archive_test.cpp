// The archive (carry, forget, show, the space count) and the sweep's
// crossing, played on a small fixture chapter.

#include <gtest/gtest.h>

#include <algorithm>

#include "campaign_fixture.hpp"
#include "engine/story_queries.hpp"
#include "world/archive.hpp"
#include "world/sweep_crossing.hpp"

namespace {

using namespace hv::engine;
using hv::testing::console;
using hv::testing::fixture_game;
using hv::testing::Play;
using hv::testing::styled;
using hv::testing::texts;
using hv::testing::world_print;

// Plays mainly one fixture chapter with a memory limit of 6 and checks what takes up room, what a
// refusal leaves alone and what may pass the sweep's channel. Typed lines lead a game into
// position, and some tests write marks, echoes or the host straight into the state instead. The
// memories used here take 1 each, an echo takes its own weight, and the pieces of e1 take nothing.
// styled() puts the style's number before each text and leaves out progress and haptic lines.
constexpr const char* archive = "commands/archive.en.json";

// Reads the files in the given order and drops the answers, so it does not notice a text that
// found no room.
void hold(Play& play, std::initializer_list<const char*> files) {
  for (const auto* file : files) play.line(std::string("read ") + file);
}

// Follows one echo from a missing argument through a missing piece to success. Its id is matched
// in any case, as E1 shows.
TEST(Archive, CarryAssemblesAnEchoAndTakesItsRoom) {
  Play play(archive);
  EXPECT_EQ(styled(play.line("carry")),
            std::vector<std::string>{"3:there is no such echo: (none). memories shows the ones you can take."});
  EXPECT_EQ(styled(play.line("carry nope")),
            std::vector<std::string>{"3:there is no such echo: nope. memories shows the ones you can take."});
  play.line("read piece-1.txt");
  EXPECT_EQ(styled(play.line("carry E1")),
            std::vector<std::string>{"4:› I cannot put e1 together yet. I have 1 of 2 pieces."});
  play.line("read piece-2.txt");
  const auto carried = play.line("carry e1");
  ASSERT_GE(carried.size(), 2u);
  EXPECT_EQ(carried[0], (OutputLine{ProgressLine{"gathering", 1.4}}));
  EXPECT_EQ(carried[1], OutputLine{HapticLine{HapticKind::light}});
  EXPECT_EQ(styled(carried), (std::vector<std::string>{"9:First came along.", "4:› First is here.", "1:space: 2 of 6",
                                                       "9:▲ consciousness: level 1", "9:◆ ability: echoes · 1/6",
                                                       "1:  remember the others"}));
  // Taking it again adds nothing: the use stays at 2, the weight of e1 alone, because its two
  // pieces take no room.
  EXPECT_EQ(styled(play.line("carry e1")), std::vector<std::string>{"1:First is already with you."});
  EXPECT_EQ(hv::world::space_used(play.state), 2);
}

// A total equal to the limit still fits: four memories and e1 make 4 + 2 = 6. With proof.txt as
// the fifth memory it would be 7, so the echo is refused.
TEST(Archive, AnEchoFitsOnlyWithinTheLimit) {
  for (const bool fifth : {false, true}) {
    Play play(archive);
    hold(play, {"piece-1.txt", "piece-2.txt", "a.txt", "b.txt", "c.txt", "d.txt"});
    if (fifth) play.line("read proof.txt");
    const auto answer = styled(play.line("carry e1"));
    ASSERT_FALSE(answer.empty());
    if (fifth) {
      EXPECT_EQ(answer, (std::vector<std::string>{"3:First does not fit. it takes 2.",
                                                  "1:forget <memory or echo> frees space. you keep the conclusion."}));
    } else {
      EXPECT_NE(std::find(answer.begin(), answer.end(), "1:space: 6 of 6"), answer.end());
    }
  }
}

// Three memories and e1 take 5, d.txt brings that to 6, and proof.txt finds no room. Its
// conclusion is learned all the same, because reading is enough for that.
TEST(Archive, CarriedEchoesLeaveNoRoomForAnotherMemory) {
  Play play(archive);
  hold(play, {"piece-1.txt", "piece-2.txt", "a.txt", "b.txt", "c.txt"});
  play.line("carry e1");
  play.line("read d.txt");
  const auto answer = styled(play.line("read proof.txt"));
  EXPECT_EQ(std::vector<std::string>(answer.end() - 2, answer.end()),
            (std::vector<std::string>{"3:no room left in memory. the text passes through and does not stay.",
                                      "1:forget <memory or echo> frees space. you keep the conclusion."}));
  EXPECT_EQ(hv::world::space_used(play.state), 6);
  EXPECT_TRUE(known_names(play.state).count("k:proof"));
}

// carried holds ids only, so the weight is worked out from the story and the marks: light=yes
// takes e3 from 3 down to 1, and sentinel=junto takes e2 from 2 to 0.
TEST(Archive, EchoWeightFollowsTheMarks) {
  struct Case {
    const char* echo;
    hv::story::Marks marks;
    std::int64_t weight;
  };
  const Case cases[] = {
      {"e2", {}, 2}, {"e2", {{"sentinel", "junto"}}, 0}, {"e3", {}, 3}, {"e3", {{"light", "yes"}}, 1},
  };
  for (const auto& c : cases) {
    Play play(archive);
    play.state.marks = c.marks;
    play.state.carried.push_back(c.echo);
    EXPECT_EQ(hv::world::space_used(play.state), c.weight) << c.echo;
    EXPECT_EQ(texts({*hv::world::space_line(play.state)}).front(),
              "space: " + std::to_string(c.weight) + " of 6");
  }
}

TEST(Archive, ForgetKeepsTheConclusionAndLooksAtEchoesFirst) {
  Play play(archive);
  play.line("read proof.txt");
  EXPECT_EQ(styled(play.line("forget The PROOF")),
            (std::vector<std::string>{"3:forgotten: The Proof", "4:› I forgot the file. I kept the conclusion.",
                                      "4:› The numbers stay with me.", "1:space: 0 of 6",
                                      "3:▼ consciousness: level 0"}));
  EXPECT_TRUE(play.state.memories.empty());
  EXPECT_TRUE(known_names(play.state).count("k:proof"));

  // "Alpha" is both the echo e3's title and the memory of a.txt.
  play.state.marks["light"] = "yes";
  hold(play, {"a.txt"});
  play.line("carry e3");
  ASSERT_EQ(play.state.carried, std::vector<std::string>{"e3"});
  // The name fits both at this point and the echo goes first, which leaves the memory for the next
  // forget.
  EXPECT_EQ(texts(play.line("forget alpha")).front(), "left behind: Alpha");
  EXPECT_TRUE(play.state.carried.empty());
  ASSERT_EQ(play.state.memories.size(), 1u);
  EXPECT_EQ(texts(play.line("forget a.txt")).front(), "forgotten: Alpha");
}

TEST(Archive, ShowNeedsADocumentAndSomeoneWatching) {
  Play play(archive);
  play.line("read a.txt");
  play.line("read b.txt");
  // A held memory that is not a document: show refuses it in the same words as one that was never
  // held.
  play.state.memories.push_back({"//chat-lucas", "Lucas", "/", {}});
  EXPECT_EQ(styled(play.line("show lucas")), std::vector<std::string>{"3:you do not have that memory: lucas."});
  EXPECT_EQ(styled(play.line("show")), std::vector<std::string>{"3:you do not have that memory: (none)."});
  EXPECT_EQ(styled(play.line("show b.txt")), std::vector<std::string>{"1:no one here to see it."});
  EXPECT_EQ(styled(play.line("show ALPHA")), std::vector<std::string>{"4:› He reads it."});
  play.state.attention_on = true;
  EXPECT_EQ(styled(play.line("show a.txt")), std::vector<std::string>{"7:[SENTINEL] I see it."});
}

// Uses another fixture game, where forget has no limit to work against and carry is not even a
// known command.
TEST(Archive, WithoutALimitOrEchoes) {
  auto state = fixture_game();
  for (const auto& [line, answer] : std::vector<std::pair<std::string, std::string>>{
           {"forget anything", "3:there is room enough here. nothing to forget."},
           {"carry v1", "3:command not found: carry. type help."},
       }) {
    EXPECT_EQ(styled(submit_line(state, line)), std::vector<std::string>{answer}) << line;
  }
}

TEST(Archive, RefusalsCostNothingAndChangeNothing) {
  Play play(archive);
  hold(play, {"a.txt", "piece-1.txt"});
  for (const char* line : {"carry", "carry nope", "carry e1", "forget", "forget nothing-held",
                           "forget piece-1.txt", "show", "show d.txt", "show b.txt", "forget Ãlpha x"}) {
    // Taken anew for each line. The print covers the clock, host, phase, memories, echoes, marks
    // and puzzles but not the history, so a refused line may still be recorded there.
    const std::string before = world_print(play.state);
    play.line(line);
    EXPECT_EQ(world_print(play.state), before) << line;
  }
}

// Repeats carry and forget through the console, where haptic lines and the clock show. The second
// carry leaves 10:16 as it is, the successful forget takes two minutes, and the repeated one is
// refused with the clock still at 10:18.
TEST(Archive, PlayedInTheConsole) {
  const std::string out = console(archive, "read piece-1.txt;read piece-2.txt;carry e1;carry e1;forget FIRST;forget first");
  const std::string expected =
      "[progress gathering 1.4]\n"
      "[haptic light]\n"
      "hl| First came along.\n"
      "ruri| › First is here.\n"
      "sys| space: 2 of 6\n"
      "[haptic light]\n"
      "hl| ▲ consciousness: level 1\n"
      "[haptic light]\n"
      "hl| ◆ ability: echoes · 1/6\n"
      "sys|   remember the others\n"
      "@ clock=10:16 phase=playing\n"
      "sys| First is already with you.\n"
      "@ clock=10:16 phase=playing\n"
      "err| left behind: First\n"
      "ruri| › First stays.\n"
      "sys| space: 0 of 6\n"
      "err| ▼ consciousness: level 0\n"
      "@ clock=10:18 phase=playing\n"
      "err| you do not have that: first. memories shows what you carry.\n"
      "@ clock=10:18 phase=playing\n";
  EXPECT_TRUE(hv::testing::ends_with(out, expected));
}

TEST(SweepCrossing, RefusedAwayFromTheChannelAndWhenTooHeavy) {
  Play play(archive);
  const auto& sweep = *play.state.story->sweep;
  auto reply = hv::world::sweep_crossing(play.state, sweep);
  EXPECT_EQ(styled(reply.lines),
            std::vector<std::string>{"1:the channel does not run through here. it is in the oldest Friday."});
  EXPECT_FALSE(reply.charge);
  EXPECT_EQ(play.state.current_host, "/");

  hold(play, {"a.txt", "b.txt"});
  // Two memories and e2 weigh 2 + 2 = 4, one more than the channel carries.
  play.state.carried = {"e2"};
  play.state.current_host = "old";
  const std::string before = world_print(play.state);
  reply = hv::world::sweep_crossing(play.state, sweep);
  EXPECT_EQ(styled(reply.lines), (std::vector<std::string>{
                                     "3:too heavy", "1:the channel carries 3. you are carrying 4. forget until you fit."}));
  EXPECT_FALSE(reply.charge);
  EXPECT_EQ(world_print(play.state), before);
}

// The sacrifice stays behind even when there is room for it: in the second case e1 and the proof
// make 2 + 1 = 3 and would fit, but e1 is still left. In the first case, leaving e1 brings the
// load down to e2 and the proof, again 3.
TEST(SweepCrossing, TheSacrificeStaysBehindWhenTheRestFits) {
  struct Case {
    std::vector<std::string> carried;
    const char* inherited;
    const char* sacrifice;
    const char* echoes;
    const char* proofs;
    const char* escape;
  };
  // provas grows by the one proof held: 2 becomes 3, while abc or no mark counts as 0 and becomes
  // 1. nenhum is written when no sacrifice was made.
  const Case cases[] = {
      {{"e1", "e2"}, "2", "e1", "e2", "3", "out"},
      {{"e1"}, "abc", "e1", nullptr, "1", "out"},
      {{"e2"}, nullptr, "nenhum", "e2", "1", "out whole"},
  };
  for (const auto& c : cases) {
    hv::story::Marks inherited;
    if (c.inherited) inherited["provas"] = c.inherited;
    Play play(archive, inherited);
    hold(play, {"proof.txt"});
    play.state.carried = c.carried;
    play.state.current_host = "old";
    const auto reply = hv::world::sweep_crossing(play.state, *play.state.story->sweep);
    EXPECT_TRUE(reply.charge);
    EXPECT_EQ(play.state.phase, Phase::won);
    EXPECT_EQ(play.state.current_host, "exit");
    EXPECT_EQ(play.state.marks["sacrificio"], c.sacrifice);
    EXPECT_EQ(play.state.marks["provas"], c.proofs);
    // Asks count first, since reading an absent mark with [] would create it; a dash stands for no
    // mark.
    EXPECT_EQ(play.state.marks.count("ecos") ? play.state.marks["ecos"] : "-", c.echoes ? c.echoes : "-");
    const auto lines = texts(reply.lines);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.escape);
    EXPECT_EQ(lines[1], "— end of chapter —");
  }
}

}  // namespace
