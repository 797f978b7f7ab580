// People and chat: the voice rules and the other chat checks, inspect,
// impersonate, ask under each kind of persona, grants, and typed replies.

#include <gtest/gtest.h>

#include "people_fixture.hpp"
#include "world/chat_checks.hpp"

namespace {

using namespace hv::engine;
namespace story = hv::story;
using hv::testing::lab_game;
using hv::testing::play;
using hv::testing::stand_on;
using hv::testing::styled;
using hv::testing::texts;

// The rules are checked against plain strings with no game state. Marina's rule and Venn's rule
// pull in opposite directions, so the same text can pass one and fail the other, and the empty
// text passes the first but fails the second.
TEST(ChatChecks, VoiceRules) {
  story::VoiceRule marina;
  marina.lowercase = true;
  marina.no_final_period = true;
  marina.max_length = 200;
  story::VoiceRule venn;
  venn.capitalized = true;
  venn.final_period = true;
  venn.no_emoji = true;
  struct Case {
    // A reference, so the rule objects must outlive the table; both are locals declared above it.
    const story::VoiceRule& rule;
    std::string text;
    bool ok;
  };
  // Length counts characters, not bytes: 199 letters plus one emoji is 200 characters but 203
  // bytes, and it passes a limit of 200. Three dots do not count as a final period for marina,
  // while "…" is accepted as an ending for venn. Digits, #, *, © and ® are no emoji, but ™, ▪ and
  // ❤ are.
  const Case cases[] = {
      {marina, "lucas, can you open it? thanks", true},
      {marina, "Lucas, can you open it?", false},
      {marina, "ok. çá", true},
      {marina, "lucas, open it.", false},
      {marina, "lucas, open it...", true},
      {marina, "", true},
      {marina, std::string(199, 'a') + "😀", true},
      {marina, std::string(201, 'a'), false},
      {venn, "Please open the folder.", true},
      {venn, "please open the folder.", false},
      {venn, "Please open the folder", false},
      {venn, "Please open the folder 😀.", false},
      {venn, "Álvaro will open it.", true},
      {venn, "Wait…", true},
      {venn, "Room #3, 10 * 2 © ®.", true},
      {venn, "Brand™.", false},
      {venn, "Item ▪ one.", false},
      {venn, "Love ❤.", false},
      {venn, "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(voice_rule_ok(c.text, c.rule), c.ok) << c.text;
  story::VoiceRule none_fits;
  // With a limit of -1 even a text of length 0 is too long. The case guards the comparison: if the
  // limit were turned into an unsigned number, -1 would become huge and the empty text would pass.
  none_fits.max_length = -1;
  EXPECT_FALSE(voice_rule_ok("", none_fits));
}

TEST(ChatChecks, WantsCatchesAndPersonaLines) {
  story::PersonData bo;
  // The second want matches inside a longer word: "acess" is found in "acesso". Matching is
  // therefore by substring, and a short want can match more text than expected.
  bo.wants = std::vector<std::string>{"let me in", "acess", "unlock"};
  EXPECT_TRUE(wants_mentioned("hey, can you let me in?", bo));
  EXPECT_TRUE(wants_mentioned("preciso de acesso", bo));
  EXPECT_FALSE(wants_mentioned("good morning", bo));
  // A person with no wants accepts any text, even an empty one, so an absent list means "no
  // demand" and not "nothing fits".
  EXPECT_TRUE(wants_mentioned("", story::PersonData{}));

  // A persona without an entry of its own gets marina's line, as lucas does here, while venn has
  // his own. With an empty table there is nothing to fall back on and the result is nullopt.
  const Marks off_topic{{"marina", "hi marina"}, {"venn", "sir?"}};
  EXPECT_EQ(persona_line(off_topic, "lucas"), "hi marina");
  EXPECT_EQ(persona_line(off_topic, "venn"), "sir?");
  EXPECT_EQ(persona_line(Marks{}, "lucas"), std::nullopt);

  // Two catches share one persona. The first asks for both "a" and "b", the second asks for
  // nothing, so it serves as the fallback when only "a" is known. The order matters: with the
  // second entry first, the stricter one could be shadowed.
  const std::optional<std::vector<story::CatchData>> catches =
      std::vector<story::CatchData>{{"cy", std::vector<std::string>{"a", "b"}, {}}, {"cy", {}, {}}};
  // The comparison is by address, so the returned pointer must point into the caller's own vector
  // and is good only as long as that vector lives.
  EXPECT_EQ(find_catch(catches, "cy", {"a", "b"}), &catches->at(0));
  EXPECT_EQ(find_catch(catches, "cy", {"a"}), &catches->at(1));
  // The persona id is compared with its case, so "Cy" finds nothing, unlike the names typed in
  // commands, which are matched loosely.
  EXPECT_EQ(find_catch(catches, "Cy", {}), nullptr);
  EXPECT_EQ(find_catch(std::nullopt, "cy", {}), nullptr);
}

// The count of attempts decides the outcome: the first gives a lone warning buzz, the second sends
// the report and wakes SENTINEL, and the third is back to the buzz.
TEST(ChatChecks, TheSecondFlaggedAttemptReports) {
  auto state = lab_game();
  // Bo is found by his position in the fixture's people list, so reordering that list breaks this
  // test. The reference points into the story held by the state.
  const auto& bo = state.story->people[3];
  EXPECT_EQ(report_attempt(state, bo), Lines{HapticLine{HapticKind::warning}});
  const auto second = report_attempt(state, bo);
  EXPECT_EQ(second.front(), OutputLine(FeedLine{"bo.r:", "someone is pretending in the chat", 0.5, FeedStyle::normal}));
  // The feed line at the front is missing here because texts leaves out lines that are not plain
  // text; that is why it is checked separately above.
  EXPECT_EQ(texts(second), (std::vector<std::string>{"[SENTINEL] Report received.", "[SENTINEL] I see you."}));
  EXPECT_EQ(state.attention, 40);
  EXPECT_TRUE(state.attention_on);
  // A value other than 40 shows that a third attempt neither adds to attention nor sets it back to
  // 40.
  state.attention = 70;
  EXPECT_EQ(report_attempt(state, bo), Lines{HapticLine{HapticKind::warning}});
  EXPECT_EQ(state.attention, 70);
}

// Each expected string is the line's style number, a colon and its text, so a change of colour
// fails the test as much as a change of wording.
TEST(Inspect, WhatStandsBetweenRuriAndTheHost) {
  auto state = lab_game();
  EXPECT_EQ(styled(submit_line(state, "inspect")),
            std::vector<std::string>{"1:a fragment of you lives here. nothing stands in the way."});
  EXPECT_GT(state.clock, 1000);
  // The last argument says whether she owns the host. With false she stands there without a
  // fragment, which is the situation where inspect has a defence to describe.
  stand_on(state, "10.0.0.3", false);
  EXPECT_EQ(styled(submit_line(state, "inspect")),
            (std::vector<std::string>{"0:files (10.0.0.3)", "3:defence: team folder · you don't have what it asks for yet",
                                      "1:  Bo opens it.", "3:SENTINEL watches this machine."}));
  // This one entry turns the defence row from style 3 to style 2, removes the hint about Bo and
  // adds the row saying that the way is open.
  state.learned.insert("acesso:files");
  EXPECT_EQ(styled(submit_line(state, "inspect")),
            (std::vector<std::string>{"0:files (10.0.0.3)", "2:defence: team folder · you have what it asks for",
                                      "3:SENTINEL watches this machine.", "1:the way is open: spread copies you here."}));
  stand_on(state, "10.0.0.5", false);
  EXPECT_EQ(styled(submit_line(state, "inspect")).back(),
            "1:this machine takes no copies, only a signed connection: sign.");
  stand_on(state, "10.0.0.4", false);
  EXPECT_EQ(styled(submit_line(state, "inspect")).at(1), "2:no defence. the way in is open.");
}

// Two separate questions are tested: whether a name may be worn at all, and whether its way of
// writing is known. Bo fails the first; Ana passes it before the second is met.
TEST(Impersonate, OnlyVoicesRuriCanWriteIn) {
  auto state = lab_game();
  EXPECT_EQ(styled(submit_line(state, "impersonate bo")),
            std::vector<std::string>{"3:you can't speak as that. voices you know: ruri"});
  EXPECT_FALSE(state.impersonating);
  // The typed name is matched without regard to case or accents, so "Ána" finds ana. The persona
  // is put on although her style isn't learned, with a remark as the only consequence.
  EXPECT_EQ(styled(submit_line(state, "impersonate Ána")),
            (std::vector<std::string>{"2:from now on you speak as ana.l.",
                                      "4:› I don't know how Ana writes yet. I'll sound strange."}));
  EXPECT_EQ(state.impersonating, "ana");
  // The set has no order of its own, yet the refusal must list ruri, ana, cy, so the list can't
  // simply follow the iteration of learned.
  state.learned = {"estilo:ana", "estilo:cy"};
  EXPECT_EQ(texts(submit_line(state, "impersonate zed")).front(), "you can't speak as that. voices you know: ruri, ana, cy");
  EXPECT_EQ(texts(submit_line(state, "impersonate ana")), std::vector<std::string>{"from now on you speak as ana.l."});
  EXPECT_EQ(texts(submit_line(state, "impersonate ruri")),
            (std::vector<std::string>{"from now on you speak as yourself: ruri.", "› No borrowed voice. Just mine."}));
  auto nobody = hv::testing::fixture_game();
  EXPECT_EQ(texts(submit_line(nobody, "impersonate ana")),
            std::vector<std::string>{"you don't know anyone's voice yet. read what people write."});
}

// Standing in the chat with Ana's and Cy's writing read.
hv::engine::GameState in_the_chat(const char* persona) {
  auto state = lab_game();
  stand_on(state, "10.0.0.2", true);
  state.learned = {"estilo:ana", "estilo:cy"};
  // A null persona leaves impersonating unset, which is how the anonymous case is built. Without
  // the check, a string would be constructed from a null pointer.
  if (persona) state.impersonating = persona;
  return state;
}

TEST(Ask, RefusalsAndTheAnonymousRequest) {
  auto state = lab_game();
  EXPECT_EQ(styled(submit_line(state, "ask bo open")), std::vector<std::string>{"3:there's no chat here to write in."});
  // A whole new game replaces the old one, so the clock checked below starts again at 1000.
  state = in_the_chat(nullptr);
  EXPECT_EQ(styled(submit_line(state, "ask zed open")),
            std::vector<std::string>{"3:ask whom? people who can open something: bo"});
  // Ana exists but opens nothing here, so she gets a one-line refusal. Neither this nor the other
  // refusals move the clock.
  EXPECT_EQ(styled(submit_line(state, "ask ana open")).size(), 1u);
  EXPECT_EQ(state.clock, 1000);
  // The target is matched whatever its case. Once the message is really sent it costs time, even
  // though it gains nothing.
  const auto anon = submit_line(state, "ask BO open");
  EXPECT_EQ(styled(anon), (std::vector<std::string>{"9:you write to bo.r with no name:", "9:bo.r: who is this?"}));
  EXPECT_EQ(anon.back(), OutputLine(HapticLine{HapticKind::warning}));
  EXPECT_GT(state.clock, 1000);
}

// One game runs through all the stages, so each message depends on what the earlier ones left
// behind, above all the report count and the grant.
TEST(Ask, AVoicedPersonaIsJudgedOnWhatIsTyped) {
  auto state = in_the_chat("ana");
  EXPECT_EQ(styled(submit_line(state, "ask bo")),
            std::vector<std::string>{"1:write the message too: ask bo <message>, the way Ana would write it."});
  EXPECT_EQ(state.clock, 1000);
  // This message and the next differ only in the full stop. With it the voice check fails; without
  // it the voice passes but the text doesn't ask for what bo wants, which gives a friendly answer
  // and no access.
  EXPECT_EQ(texts(submit_line(state, "ask bo hello there.")),
            (std::vector<std::string>{"to bo.r, as ana.l:", "  hello there.", "bo.r: that's not how you write."}));
  EXPECT_EQ(texts(submit_line(state, "ask bo hello there")),
            (std::vector<std::string>{"to bo.r, as ana.l:", "  hello there", "bo.r: hi ana :)",
                                      "› I just said hello. I didn't ask bo for anything."}));
  // Two messages have missed by now, yet the count is 1: a wrong voice and an off-topic message
  // are not both held against her. A second report would bring SENTINEL in.
  EXPECT_EQ(state.report_counts.at("bo"), 1);
  const auto granted = submit_line(state, "ask bo can you open the folder");
  EXPECT_EQ(texts(granted), (std::vector<std::string>{"to bo.r, as ana.l:", "  can you open the folder", "bo.r: done, ana",
                                                      "access granted.", "› Open."}));
  ASSERT_EQ(state.memories.size(), 1u);
  EXPECT_EQ(state.memories[0].key, "10.0.0.2/chat-bo");
  EXPECT_EQ(state.memories[0].title, "chat with Bo");
  // The grant records the persona that won it, both in the state and in the marks, while
  // impersonating still holds the voice being worn.
  EXPECT_EQ(state.persona, "ana");
  EXPECT_EQ(state.marks.at("persona"), "ana");
  EXPECT_EQ(state.impersonating, "ana");
  // Asking again after the grant gives a single answer and stores no second memory.
  EXPECT_EQ(styled(submit_line(state, "ask bo open")), std::vector<std::string>{"9:bo.r: it's open already"});
  EXPECT_EQ(state.memories.size(), 1u);
}

TEST(Ask, AnUnvoicedPersonaShowsItsPitchOrItsStiffLine) {
  auto stiff = in_the_chat("cy");
  // The learned set is replaced, so cy's style is no longer known. The typed words are then
  // dropped and the story's own stiff line is sent in their place.
  stiff.learned = {"estilo:ana"};
  EXPECT_EQ(texts(submit_line(stiff, "ask bo whatever I type")),
            (std::vector<std::string>{"to bo.r, as dr.cy:", "  hey open the folder", "bo.r: that's not how you write."}));
  // With cy's style learned, no message needs to be typed, since the pitch comes from the story.
  // It wins access but also wakes SENTINEL, with attention at 30 or more.
  auto risky = in_the_chat("cy");
  EXPECT_EQ(texts(submit_line(risky, "ask bo")),
            (std::vector<std::string>{"to bo.r, as dr.cy:", "  Open the folder for me.", "bo.r: ok", "access granted.",
                                      "› Open.", "[SENTINEL] Cy is in a meeting.", "[SENTINEL] I see you."}));
  EXPECT_TRUE(risky.attention_on);
  EXPECT_GE(risky.attention, 30);
  auto caught = in_the_chat("cy");
  // This entry selects a catch, so the same pitch is now exposed and nothing is stored.
  caught.learned.insert("cy:away");
  const auto lines = submit_line(caught, "ask bo");
  EXPECT_EQ(texts(lines), (std::vector<std::string>{"to bo.r, as dr.cy:", "  Open the folder for me.",
                                                    "cy is away. who is this?"}));
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), OutputLine{HapticLine{HapticKind::warning}}) != lines.end());
  EXPECT_TRUE(caught.memories.empty());
}

TEST(Ask, AsHerselfAndUnderDoubt) {
  auto self = in_the_chat("ruri");
  EXPECT_EQ(texts(submit_line(self, "ask bo hi")),
            (std::vector<std::string>{"to bo.r, as ruri:", "bo.r: a build? talking to me?"}));
  auto doubt = in_the_chat("ana");
  // The doubt puts a question between the request and the grant: no memory is stored yet, and ask
  // stays set until a reply settles it.
  doubt.learned.insert("bo:doubt");
  const auto asked = texts(submit_line(doubt, "ask bo please open it"));
  EXPECT_EQ(asked.back(), "answer by writing: reply <message>");
  EXPECT_TRUE(doubt.memories.empty());
  // An assertion that ends the test here, because the reply below has no meaning without an open
  // question.
  ASSERT_TRUE(doubt.ask);
  // The proof is answered in Ana's voice; the right answer grants.
  EXPECT_EQ(texts(submit_line(doubt, "reply it's lapis lazuli, i think")),
            (std::vector<std::string>{"you: it's lapis lazuli, i think", "fine", "bo.r: done, ana", "access granted.",
                                      "› Open."}));
  EXPECT_FALSE(doubt.ask);
}

TEST(Reply, TypedAnswersAreJudgedOnce) {
  struct Case {
    const char* reply;
    const char* verdict;
  };
  // A refusal is recognised at the start and as a whole word, before the right answer is looked
  // for: "no, it's ruri" is refused, but "snow, no" and "nobody knows" are only wrong. A right
  // answer must then also fit Ana's voice, so a capital or a final period spoils it.
  const Case cases[] = {
      {"no, it's ruri", "refused"},
      {"Never mind ruri", "refused"},
      {"snow, no", "wrong"},
      {"nobody knows", "wrong"},
      {"It is ruri", "not her voice"},
      {"it is ruri.", "not her voice"},
      {"it is RURI?", "not her voice"},
      {"it is ruri", "fine"},
  };
  // Each case needs its own game, because every verdict closes the question, the bad ones
  // included.
  for (const auto& c : cases) {
    auto state = in_the_chat("ana");
    state.learned.insert("bo:doubt");
    submit_line(state, "ask bo please open it");
    const auto lines = texts(submit_line(state, std::string("reply ") + c.reply));
    ASSERT_GE(lines.size(), 2u) << c.reply;
    EXPECT_EQ(lines[0], std::string("you: ") + c.reply);
    EXPECT_EQ(lines[1], c.verdict) << c.reply;
    EXPECT_FALSE(state.ask) << c.reply;
  }
  auto state = in_the_chat("ana");
  state.learned.insert("bo:doubt");
  submit_line(state, "ask bo please open it");
  // Asking has already cost time, so the clock is compared with this value and not with 1000.
  const auto clock = state.clock;
  EXPECT_EQ(styled(submit_line(state, "reply")), std::vector<std::string>{"1:answer by writing: reply <message>"});
  EXPECT_EQ(state.clock, clock);
  EXPECT_TRUE(state.ask);
}

TEST(Reply, AChoiceQuestionWaitsForOneOfItsIds) {
  // The story is a single owned host whose file opens the question through its beats, so reading
  // the file is enough to start it.
  auto state = hv::testing::fixture_game(R"({"stageFloor": 3, "nodes": [{"ip": "10.0.0.1", "name": "sandbox",
    "x": 0, "y": 0, "links": [], "owned": true, "files": [{"name": "q.txt", "text": "?", "beats": [{"ask": {"id": "q",
    "choices": [{"id": "left", "beats": [{"ok": "went left"}]}, {"id": "right", "beats": [{"ok": "went right"}]}]}}]}]}]})");
  EXPECT_EQ(texts(submit_line(state, "read q.txt")).back(), "reply: reply left  ·  reply right");
  const auto clock = state.clock;
  // An unknown id repeats the choices, costs no time and leaves the question open, unlike a typed
  // answer, which is judged once.
  EXPECT_EQ(styled(submit_line(state, "reply up")), std::vector<std::string>{"1:reply: reply left  ·  reply right"});
  EXPECT_EQ(state.clock, clock);
  // Case and punctuation are ignored, so "LEFT!" selects left. Only that branch's beats run.
  EXPECT_EQ(texts(submit_line(state, "reply LEFT!")), std::vector<std::string>{"went left"});
  EXPECT_FALSE(state.ask);
  EXPECT_EQ(styled(submit_line(state, "reply left")), std::vector<std::string>{"1:nobody is waiting for an answer."});
}

// An empty result means that nothing was granted. That happens for an unknown persona, for a
// person who has nothing to give to this one, and for a grant already made.
TEST(Grants, AStoryGrantNeedsAWornPersona) {
  auto state = lab_game();
  stand_on(state, "10.0.0.2", true);
  const auto& bo = state.story->people[3];
  EXPECT_TRUE(grant_by_chat(state, bo, "zed").empty());
  EXPECT_TRUE(grant_by_chat(state, state.story->people[1], "ana").empty());
  EXPECT_FALSE(grant_by_chat(state, bo, "ana").empty());
  EXPECT_TRUE(grant_by_chat(state, bo, "ana").empty());
  // Winning a grant as ana doesn't teach her voice; that still depends on what has been learned.
  EXPECT_EQ(speakable_people(state), std::vector<std::string>{"ruri"});
  EXPECT_EQ(first_word("Ana Lima"), "Ana");
  EXPECT_EQ(first_word("Ana"), "Ana");
}

}  // namespace
