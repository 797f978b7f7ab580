// Small chapters played through the text console, each showing one mechanism
// of the world: the hunter shutting the host Ruri stands on, a purge at full
// attention, the ending's choices, the deadline of a chapter that ends and
// the gateway's handshake.

#include <gtest/gtest.h>

#include <string>

#include "campaign_fixture.hpp"

namespace {

// The console's output after its opening lines (from the first status line on).
std::string play(const std::string& document, const std::string& script) {
  const std::string out = hv::testing::console("world/" + document, script);
  const auto first = out.find("@ clock=");
  return first == std::string::npos ? out : out.substr(first);
}

TEST(CampaignFixtures, TheHunterShutsTheHostRuriStandsOn) {
  EXPECT_EQ(play("hunt.en.json", "ls;ls;ls"),
            "@ clock=16:40 phase=playing\n"
            "plain|   · notes.txt\n"
            "sys| ◆ remembered   · not read yet\n"
            "@ clock=16:42 phase=playing\n"
            "plain|   · notes.txt\n"
            "sys| ◆ remembered   · not read yet\n"
            "[haptic warning]\n"
            "hl| Venn: shuts the sandbox down.\n"
            "err| sandbox was shut down.\n"
            "[glitch 0.8]\n"
            "[haptic heavy]\n"
            "ruri| › He pulled the plug on me.\n"
            "sys| you were pushed back to sandbox.\n"
            "@ clock=16:44 phase=playing\n"
            // The host is no longer hers: a refusal that costs nothing.
            "err| access denied. the way in is open: spread copies you here.\n"
            "@ clock=16:44 phase=playing\n");
}

TEST(CampaignFixtures, FullAttentionOnAMonitoredHostPurges) {
  const std::string out = play("purge.en.json", "read a.txt;ls");
  const std::string tail =
      "sentinel| [SENTINEL] I see you.\n"
      "[glitch 1.6]\n"
      "[haptic heavy]\n"
      "sentinel| [SENTINEL] Erased.\n"
      "err| fragment lost: sandbox\n"
      "err| memory lost: a.txt\n"
      "ruri| › The first words are gone.\n"
      "ruri| › There's a hole where something used to be.\n"
      "sys| you were pushed back to sandbox.\n"
      "err| ▼ consciousness: level 0\n"
      "ruri| › Darker.\n"
      "@ clock=16:48 phase=playing\n";
  EXPECT_TRUE(hv::testing::ends_with(out, tail));
}

TEST(CampaignFixtures, EachChoiceOpensOnlyWhenItsConditionHolds) {
  struct Case {
    std::string script;
    std::string prompt;
    std::string chosen;
  };
  const Case cases[] = {
      {"wait;reply open;reply stay", "sys| reply: reply stay\n", "sys| you stay\n"},
      {"read key.txt;wait;ls;reply lucky;reply Open!", "sys| reply: reply open  ·  reply stay\n",
       "ok| the door opens\n"},
  };
  for (const auto& c : cases) {
    const std::string out = play("endings.en.json", c.script);
    const auto waited = out.find("ruri| › I'll wait here. Whatever comes now, I'll face it.\nruri| › Which way?\n" +
                                 c.prompt + "@ clock=");
    ASSERT_NE(waited, std::string::npos) << out;
    // Anything but a reply to an open choice answers with the prompt again.
    EXPECT_NE(out.find(c.prompt + "@ clock=16:4", waited + 100), std::string::npos) << out;
    const auto chosen = out.find(c.chosen + "[pause 0.8]\nsys| — end of chapter —\n");
    ASSERT_NE(chosen, std::string::npos) << out;
    EXPECT_NE(out.find("phase=won\n", chosen), std::string::npos);
  }
}

TEST(CampaignFixtures, TimeAloneEndsAChapterThatEndsAtItsDeadline) {
  const std::string out = play("endings.en.json", "read key.txt;ls;ls;ls");
  const std::string tail =
      "sys| the hour came.\n"
      "[pause 0.8]\n"
      "sys| — end of chapter —\n"
      "plain| LETHE in 0h00 · 1 memory · 1 fragment of Ruri in the network\n"
      "plain| SENTINEL never saw you.\n"
      "plain| hints: 0 of 3\n"
      "sys| restart plays this chapter again.\n"
      "@ clock=16:50 phase=won\n"
      "sys| the chapter is over. restart begins it again.\n"
      "@ clock=16:50 phase=won\n";
  EXPECT_TRUE(hv::testing::ends_with(out, tail));
}

// The gateway's handshake in the console: a wrong answer costs a minute and
// asks again, the right ones take the host, and taking it opens the ending.
TEST(CampaignFixtures, TheSignHandshakeTakesTheGateway) {
  const std::string out = hv::testing::console(
      "people/lab.json",
      "scan;link 10.0.0.2;read voices.txt;impersonate ana;ask bo open the folder;link 10.0.0.3;read key.txt;"
      "link 10.0.0.5;sign;reply rex;reply mingau;reply bauru;reply yes");
  const std::string handshake =
      "sys| key accepted\n"
      "hl| your cat?\n"
      "      answer: reply <answer>\n"
      "@ clock=17:44 phase=playing\n"
      "[glitch 0.2]\n"
      "err| no match.\n"
      "hl| your cat?\n"
      "      answer: reply <answer>\n"
      "@ clock=17:45 phase=playing\n"
      "ok| match.\n"
      "hl| your city?\n"
      "      answer: reply <answer>\n"
      "@ clock=17:46 phase=playing\n"
      "ok| match. done.\n"
      "ok| tunnel signed\n"
      "sys| the ending opens\n"
      "@ clock=17:47 phase=choosing\n"
      "ok| gone\n";
  EXPECT_NE(out.find(handshake), std::string::npos) << out;
  EXPECT_TRUE(hv::testing::ends_with(out, "@ clock=17:47 phase=won\n"));
}

}  // namespace
