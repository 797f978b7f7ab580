// The sign handshake and the ending the gateway opens, login, talk and the
// memories view.

#include <gtest/gtest.h>

#include "people_fixture.hpp"
#include "world/people_arms.hpp"

namespace {

using namespace hv::engine;
using hv::testing::lab_game;
using hv::testing::play;
using hv::testing::stand_on;
using hv::testing::styled;
using hv::testing::texts;

// Styled text is compared as "<style>:<text>", and the question is one output line with a newline
// inside it, so it fills a single element of an expected vector.
const std::string cat_prompt = "9:your cat?\n  answer: reply <answer>";

// A fresh lab game standing at the gateway, not yet owned and with no key learned. Tests that need
// to get past the key check add "chave:ana" themselves.
GameState at_the_gate() {
  auto state = lab_game();
  stand_on(state, "10.0.0.5", false);
  return state;
}

TEST(Sign, TheKeyComesFirst) {
  auto state = at_the_gate();
  EXPECT_EQ(styled(submit_line(state, "sign")),
            (std::vector<std::string>{"3:you can't copy yourself here: signed tunnel", "1:ana's key opens it."}));
  // A refused sign costs no minute. sign_step must stay empty rather than become a number, since a
  // value means an open handshake: it is 1 once the first question is answered.
  EXPECT_EQ(state.clock, 1000);
  EXPECT_FALSE(state.sign_step);
  // The key is still unlearned here, yet neither of the next two answers mentions it, so the
  // checks on the host come before the check for the key.
  stand_on(state, "10.0.0.2", true);
  EXPECT_EQ(styled(submit_line(state, "sign")), std::vector<std::string>{"3:there is nothing to sign here."});
  stand_on(state, "10.0.0.5", true);
  EXPECT_EQ(styled(submit_line(state, "sign")), std::vector<std::string>{"1:a fragment of you already lives here."});
}

TEST(Sign, QuestionsAnsweredInOrderTakeTheGateway) {
  auto state = at_the_gate();
  state.learned = {"chave:ana"};
  // Misses must be able to raise attention, so the watch is on. sentinel_seen matters at the very
  // end: without it, taking the gateway wins at once and never reaches Phase::choosing.
  state.attention_on = true;
  state.sentinel_seen = true;
  // Low enough that two misses do not reach a purge.
  state.attention = 40;
  // Text after sign is ignored when the handshake opens; answers go through reply only.
  EXPECT_EQ(styled(submit_line(state, "sign whatever")), (std::vector<std::string>{"1:key accepted", cat_prompt}));
  // The clock is saved after the opening sign because the next two commands must cost nothing. An
  // empty reply and a sign followed by blanks just repeat the question and do not count as misses.
  const auto clock = state.clock;
  EXPECT_EQ(styled(submit_line(state, "reply")), std::vector<std::string>{cat_prompt});
  EXPECT_EQ(styled(submit_line(state, "sign  ")), std::vector<std::string>{cat_prompt});
  EXPECT_EQ(state.clock, clock);

  const auto first_miss = submit_line(state, "reply rex");
  // The glitch comes first in the raw lines but is absent from the styled list, which holds only
  // lines with text. That is why both forms are checked.
  EXPECT_EQ(first_miss.front(), OutputLine(GlitchLine{0.2}));
  EXPECT_EQ(styled(first_miss), (std::vector<std::string>{"3:no match.", cat_prompt}));
  const auto after_first_miss = state.attention;
  // A miss adds 15, so 40 becomes at least 55. This is only a lower bound because attention was
  // not read after the earlier commands; the second miss is then measured exactly from the saved
  // value.
  EXPECT_GE(after_first_miss, 55);
  // The second miss on the same question adds a hint about where the answer was read; the first
  // miss showed none.
  EXPECT_EQ(styled(submit_line(state, "reply fido")),
            (std::vector<std::string>{"3:no match.", "4:› I read that in chat.log.", cat_prompt}));
  EXPECT_EQ(state.attention, after_first_miss + 15);
  EXPECT_EQ(state.sign_misses, 2);

  // Case, accents, punctuation and surrounding words do not prevent a match. A match also resets
  // the misses, so the next question starts its own count from 0.
  EXPECT_EQ(styled(submit_line(state, "reply it's Míngau!")),
            (std::vector<std::string>{"2:match.", "9:your city?\n  answer: reply <answer>"}));
  EXPECT_EQ(state.sign_misses, 0);
  // For a two-word answer one of the words is not enough: "paulo" misses where "São Paulo"
  // matches.
  EXPECT_EQ(styled(submit_line(state, "reply paulo")).at(0), "3:no match.");
  EXPECT_EQ(styled(submit_line(state, "reply São Paulo")),
            (std::vector<std::string>{"2:match. done.", "2:tunnel signed", "1:the ending opens"}));
  // Taking the gateway does three things in the same turn: it owns the host, opens the ending's
  // choices and ends the watch, with attention back at 0.
  EXPECT_TRUE(state.hosts.at("10.0.0.5").owned);
  EXPECT_EQ(state.phase, Phase::choosing);
  EXPECT_FALSE(state.attention_on);
  EXPECT_EQ(state.attention, 0);
  // The same reply command now picks an ending choice, because the phase is choosing and no
  // handshake is open.
  const auto ending = texts(submit_line(state, "reply yes"));
  EXPECT_EQ(ending.at(0), "gone");
  EXPECT_EQ(ending.at(1), "› after marina");
  EXPECT_EQ(state.phase, Phase::won);
}

TEST(Sign, AnUnrelatedCommandDropsTheHandshake) {
  auto state = at_the_gate();
  state.learned = {"chave:ana"};
  play(state, {"sign", "reply mingau"});
  // One right answer was given, so there is progress to lose when the unrelated command comes.
  EXPECT_EQ(state.sign_step, 1u);
  // The notice is placed before the output of ls itself, hence front().
  EXPECT_EQ(texts(submit_line(state, "ls")).front(), "the gateway closed the handshake. sign starts over.");
  EXPECT_FALSE(state.sign_step);
  // Signing again asks the first question, not the second: the earlier right answer is forgotten.
  EXPECT_EQ(styled(submit_line(state, "sign")).back(), cat_prompt);
  // From a host without a handshake, an open one repeats its question.
  state.current_host = "10.0.0.2";
  // The handshake reopened above is still open. Calling sign_command directly gives the same
  // question text, but with style 1 instead of the 9 used at the gateway.
  EXPECT_EQ(styled(sign_command(state, "", 1, true).lines), std::vector<std::string>{"1:your cat?\n  answer: reply <answer>"});
}

TEST(Sign, AWholeReplyOrOneOfItsWordsMatches) {
  struct Case {
    const char* reply;
    bool right;
  };
  // The answer must appear as a whole word. "mingaus" is longer, "min gau" is not joined up, and
  // hyphens are not simply removed, or "m-i-n-g-a-u" would match.
  const Case cases[] = {{"mingau", true}, {"MINGAU", true},  {"it was mingau, of course", true},
                        {"mingaus", false}, {"min gau", false}, {"m-i-n-g-a-u", false}};
  for (const auto& c : cases) {
    // Each case gets its own game, so a match or miss in one cannot move the handshake of the
    // next.
    auto state = at_the_gate();
    state.learned = {"chave:ana"};
    submit_line(state, "sign");
    submit_line(state, std::string("reply ") + c.reply);
    EXPECT_EQ(state.sign_step == std::optional<std::size_t>(1), c.right) << c.reply;
  }
}

TEST(Login, PasswordsInTheirWindow) {
  auto state = lab_game();
  stand_on(state, "10.0.0.2", true);
  EXPECT_EQ(styled(submit_line(state, "login")),
            std::vector<std::string>{"3:login <password>, or login <ip> <password>"});
  // An undiscovered host gets the same answer as no host, so the refusal does not reveal that the
  // address exists. Once it is discovered, the same line becomes a wrong password.
  EXPECT_EQ(styled(submit_line(state, "login 10.0.0.8 blue-1530")),
            std::vector<std::string>{"3:there's nowhere to use a password here."});
  EXPECT_EQ(state.clock, 1000);
  state.hosts.at("10.0.0.8").discovered = true;
  // Before its window opens the right password is wrong too.
  const auto early = submit_line(state, "login 10.0.0.8 blue-1530");
  EXPECT_EQ(early.front(), OutputLine(GlitchLine{0.2}));
  EXPECT_EQ(texts(early), std::vector<std::string>{"wrong password"});
  state.clock = 1010;
  // The host can be given by name in any case, and the rest of the line is one password, blanks
  // included. Accents are ignored: "two words" opens the same host in the next test.
  const auto in = submit_line(state, "login MAIL two wórds");
  EXPECT_EQ(in.front(), OutputLine(HapticLine{HapticKind::success}));
  EXPECT_EQ(texts(in), (std::vector<std::string>{"mail: password accepted.", "relay open"}));
  EXPECT_TRUE(state.hosts.at("10.0.0.8").owned);
  EXPECT_TRUE(state.learned.count("senha:mail"));
  // Once the player is in, the password is no longer compared: a wrong one gets the same answer,
  // now and at the later clock below.
  EXPECT_EQ(styled(submit_line(state, "login 10.0.0.8 nothing")),
            std::vector<std::string>{"1:mail: you already get in with that password."});
  state.clock = 1100;
  EXPECT_EQ(styled(submit_line(state, "login 10.0.0.8 x")),
            std::vector<std::string>{"1:mail: you already get in with that password."});
  // Being shut down outranks already having access, so the same player now gets a refusal.
  state.closed_hosts.insert("10.0.0.8");
  EXPECT_EQ(styled(submit_line(state, "login 10.0.0.8 blue-1530")),
            std::vector<std::string>{"3:mail was shut down. no password opens it."});
  // The clock is set back into the window of this password. There it opens even a host that was
  // shut down, and the host leaves closed_hosts.
  state.clock = 1050;
  EXPECT_EQ(texts(submit_line(state, "login 10.0.0.8 blue-1530")).front(), "mail: password accepted.");
  EXPECT_FALSE(state.closed_hosts.count("10.0.0.8"));
}

TEST(Login, AnAddressNoHostHasIsPartOfThePassword) {
  auto state = lab_game();
  stand_on(state, "10.0.0.8", false);
  state.clock = 1010;
  // No host has this address, so it is not taken as a target. The whole text is tried as a
  // password on the current host, which the accepted login below confirms.
  EXPECT_EQ(texts(submit_line(state, "login 10.9.9.9 blue-1530")), std::vector<std::string>{"wrong password"});
  EXPECT_EQ(texts(submit_line(state, "login two words")).front(), "mail: password accepted.");
}

TEST(Talk, ReadyLinesTopicsAndFallbacks) {
  auto state = lab_game();
  EXPECT_EQ(styled(submit_line(state, "talk hello")),
            std::vector<std::string>{"1:no one answers. SENTINEL is not listening."});
  state.attention_on = true;
  EXPECT_EQ(styled(submit_line(state, "talk")),
            (std::vector<std::string>{"1:ready lines · talk <n> says one of them (or write your own):",
                                      "1:  1  Who are you?", "1:  2  What about Fridays?", "1:  3  Come with me."}));
  // "-1" is read as a line number and refused, not sent as free text. Like the bare list, these
  // refusals leave the clock at 1000.
  for (const char* out_of_range : {"talk 0", "talk -1", "talk 4"}) {
    EXPECT_EQ(styled(submit_line(state, out_of_range)),
              std::vector<std::string>{"3:there is no such line. ready lines go from 1 to 3 (talk shows the list)."});
  }
  EXPECT_EQ(state.clock, 1000);
  // A signed "+2" counts as 2. The chosen line is echoed first, then the progress line, then the
  // answer, which puts the progress at index 1.
  const auto ready = submit_line(state, "talk +2");
  EXPECT_EQ(ready[1], OutputLine(ProgressLine{"waiting", 0.8}));
  EXPECT_EQ(styled(ready), (std::vector<std::string>{"4:› What about Fridays?", "7:[SENTINEL] Maintenance."}));
  struct Case {
    const char* line;
    const char* answer;
  };
  // The order of the cases matters because they share one state and fallbacks take turns: "with
  // come" gets the first and "whom" the second. They also show that word order counts and that
  // "whom" does not match on "who".
  const Case cases[] = {
      {"talk WHO are you?", "[SENTINEL] Security."},      {"talk fridays again", "[SENTINEL] Maintenance."},
      {"talk Fríday", "[SENTINEL] Maintenance."},         {"talk can I come with you", "[SENTINEL] There is no together."},
      {"talk names", "[SENTINEL] Security."},             {"talk with come", "[SENTINEL] No record."},
      {"talk whom", "[SENTINEL] Rephrase."},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(submit_line(state, c.line)).front(), c.answer) << c.line;
}

TEST(Talk, TheTipComesWithTheFirstFallbackOnly) {
  auto state = lab_game();
  state.attention_on = true;
  EXPECT_EQ(texts(submit_line(state, "talk hm")),
            (std::vector<std::string>{"[SENTINEL] No record.", "tip: talk with no text shows ready lines SENTINEL understands."}));
  // The exchange keeps what was typed, an empty topic for a fallback, and whether the tip was
  // shown. The next command other than talk clears it.
  ASSERT_TRUE(state.last_exchange);
  EXPECT_EQ(state.last_exchange->typed, "hm");
  EXPECT_FALSE(state.last_exchange->topic);
  EXPECT_TRUE(state.last_exchange->tip);
  EXPECT_EQ(texts(submit_line(state, "talk hm")), std::vector<std::string>{"[SENTINEL] Rephrase."});
  submit_line(state, "ls");
  EXPECT_FALSE(state.last_exchange);
  // With a mark condition SENTINEL listens whenever the marks hold.
  auto marked = hv::testing::fixture_game(R"({"sentinel": {"wake": [], "thresholds": [], "purge": [],
    "riskyPersona": [], "report": [], "talk": {"ifMarks": {"met": "yes"}, "topics": [], "fallback": []}}})");
  // Here the watch is on but the mark is missing, then the reverse. Only the mark decides, and an
  // empty fallback list still yields "...".
  marked.attention_on = true;
  EXPECT_EQ(texts(submit_line(marked, "talk hi")).front(), "no one answers. SENTINEL is not listening.");
  marked.attention_on = false;
  marked.marks["met"] = "yes";
  EXPECT_EQ(texts(submit_line(marked, "talk hi")).front(), "[SENTINEL] ...");
}

TEST(Memories, HostByHostWithWatchedHostsAtRisk) {
  auto state = lab_game();
  EXPECT_EQ(styled(submit_line(state, "memories")),
            std::vector<std::string>{"1:you don't remember anything yet. read something."});
  state.memories = {{"10.0.0.3/key.txt", "the key", "10.0.0.3", {}},
                    {"10.0.0.2/voices.txt", "voices", "10.0.0.2", {}},
                    {"10.0.0.2/manual.txt", "manual", "10.0.0.2", {}},
                    {"10.9.9.9/x", "lost", "10.9.9.9", {}}};
  EXPECT_EQ(styled(submit_line(state, "memories")),
            (std::vector<std::string>{"0:what you remember, and where it lives:", "2:  chat: voices, manual",
                                      "3:  files: the key", "2:  10.9.9.9: lost",
                                      "1:what lies on machines SENTINEL watches can be purged."}));
}

TEST(Memories, TheSpaceBarAndTheEchoes) {
  auto state = hv::testing::fixture_game(R"({"memoryLimit": 6, "echoes": [
    {"id": "e1", "title": "Cora", "size": 2, "lighter": {"marks": {"m": "1"}, "size": 1}, "onCarry": [], "onForget": []},
    {"id": "e2", "title": "Dalva", "size": 3, "free": {"f": "1"}, "onCarry": [], "onForget": []},
    {"id": "e3", "title": "Eva", "size": 1, "onCarry": [], "onForget": []}],
    "nodes": [{"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true,
      "files": [{"name": "eva.txt", "text": "piece", "fragment": "e3"}]}]})");
  state.memories = {{"10.0.0.1/a", "a", "10.0.0.1", {}}, {"10.0.0.1/b", "b", "10.0.0.1", {}}};
  state.carried = {"e1"};
  state.first_reads = {"10.0.0.1/eva.txt"};
  // Each memory takes 1 and Cora takes 2, so 2 + 2 = 4 of 6. Eva's only piece has been read and
  // she is not carried, so she is offered.
  EXPECT_EQ(styled(submit_line(state, "memories")),
            (std::vector<std::string>{"9:memory ■■■■□□ 4 of 6", "2:  ◈ Cora (2)", "1:Eva is whole: carry e3 takes it along.",
                                      "0:what you remember, and where it lives:", "2:  sandbox: a, b"}));
  // With both marks set Cora shrinks to 1 and Dalva costs nothing: 2 + 1 + 0 = 3.
  state.marks = {{"m", "1"}, {"f", "1"}};
  state.carried = {"e1", "e2"};
  EXPECT_EQ(texts(submit_line(state, "memories")).at(0), "memory ■■■□□□ 3 of 6");
  state.marks.clear();
  state.memories.push_back({"10.0.0.1/c", "c", "10.0.0.1", {}});
  const auto full = texts(submit_line(state, "memories"));
  // Without the marks the sizes return: 3 + 2 + 3 = 8. The number may pass the limit, but the bar
  // stops at six squares.
  EXPECT_EQ(full.at(0), "memory ■■■■■■ 8 of 6");
  EXPECT_EQ(full.at(2), "  ◈ Dalva (3)");
}

}  // namespace
