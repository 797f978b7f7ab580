// The executor's guard and routing, its small arms, help, the command words
// a chapter offers, completion and presence.

#include <gtest/gtest.h>

#include "engine/command_tables.hpp"
#include "engine/command_words.hpp"
#include "engine/executor.hpp"
#include "engine/presence.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::fixture_story;
using hv::testing::styled;
using hv::testing::texts;

// The address belongs to no node of the chapter. The executor must notice this before routing the
// word, and answer with an empty reply that costs no time.
TEST(Executor, GuardWithoutACurrentHost) {
  auto state = fixture_game();
  state.current_host = "10.9.9.9";
  const auto reply = execute_command(state, "ls", "");
  EXPECT_TRUE(reply.lines.empty());
  EXPECT_FALSE(reply.charge);
}

// Each row gives a chapter, a word and its arguments, and expects the styled lines and whether the
// turn is charged.
TEST(Executor, Routing) {
  struct Case {
    const char* story;
    const char* word;
    const char* arguments;
    std::vector<std::string> lines;
    bool charge;
  };
  // A chapter without networks counts as a campaign chapter and one with networks as a night
  // chapter; the same word can be answered in one and unknown in the other, as `sudo` is below.
  const char* campaign = "{}";
  const char* night = R"({"networks": [{"id": "n", "name": "N", "cidr": "x"}]})";
  // Suggestions come from words the chapter offers, which is why "mail" leads to wait and "look"
  // to link. `pause` exists only where the chapter has pause beats, and is then charged. `rm`
  // refuses a plain file with permission denied, while a flag, a * or no argument gets the
  // read-only answer; the flag is left out of the name, and no argument becomes '/'.
  const Case cases[] = {
      {campaign, "clear", "", {}, false},
      {campaign, "lss", "", {"3:command not found: lss. type help.", "1:did you mean ls?"}, false},
      {campaign, "mail", "", {"3:command not found: mail. type help.", "1:did you mean wait?"}, false},
      {campaign, "ps", "", {"3:command not found: ps. type help."}, false},
      {campaign, "look", "", {"3:command not found: look. type help.", "1:did you mean link?"}, false},
      {campaign, "pause", "", {"3:command not found: pause. type help."}, false},
      {R"({"pause": [{"sys": "paused"}]})", "pause", "", {"1:paused"}, true},
      {campaign, "wait", "", {"4:› Waiting is what they want from me. Not today."}, false},
      {campaign, "reply", "yes", {"1:nobody is waiting for an answer."}, false},
      {campaign, "rm", "notes.txt", {"3:rm: cannot remove 'notes.txt': permission denied"}, false},
      {campaign, "rm", "-rf notes.txt",
       {"3:rm: cannot remove 'notes.txt': read-only file system", "4:› Everything here is read-only. Including me, they think."},
       false},
      {campaign, "rmdir", "*",
       {"3:rm: cannot remove '*': read-only file system", "4:› Everything here is read-only. Including me, they think."},
       false},
      {campaign, "rm", "",
       {"3:rm: cannot remove '/': read-only file system", "4:› Everything here is read-only. Including me, they think."},
       false},
      {campaign, "sudo", "ls",
       {"0:[sudo] password for ruri:", "3:ruri is not in the sudoers file. this incident will be reported.",
        "4:› Reported to whom? Nobody reads these logs. I hope."},
       false},
      {night, "grep", "x", {"3:command not found: grep. type help."}, false},
      {night, "sudo", "ls", {"3:command not found: sudo. type help."}, false},
  };
  for (const auto& c : cases) {
    // A fresh state for every row, so no command sees what an earlier one left behind.
    auto state = fixture_game(c.story);
    const auto reply = execute_command(state, c.word, c.arguments);
    EXPECT_EQ(styled(reply.lines), c.lines) << c.word << " " << c.arguments;
    EXPECT_EQ(reply.charge, c.charge) << c.word;
  }
  // With the sentinel awake, `sudo` gains a closing line in the sentinel's voice that the rows
  // above, run while it sleeps, do not have.
  auto awake = fixture_game();
  awake.attention_on = true;
  EXPECT_EQ(texts(execute_command(awake, "sudo", "").lines).back(), "[SENTINEL] Incident reported. I am already watching.");
  // The forced `rm` starts with a progress line. `styled` skips it, so the table cannot show it
  // and it is checked here.
  auto rm = fixture_game();
  EXPECT_TRUE(std::holds_alternative<ProgressLine>(execute_command(rm, "rm", "-f x").lines.front()));
}

// The node is not owned, and the refusal tells the player which way in is left. It depends on the
// learned keys: door is known, key is not.
TEST(Executor, OwnershipRefusals) {
  struct Case {
    const char* node;
    const char* text;
  };
  // No defense, or one key out of `anyOf`, means the way is open and spread is named. A handshake
  // whose required key is known points to sign. Where the required key is missing, in either form,
  // the answer points to inspect.
  const Case cases[] = {
      {R"({})", "access denied. the way in is open: spread copies you here."},
      {R"({"defense": {"label": "wall", "requires": "key"}})", "access denied. you are not in this machine yet. try inspect."},
      {R"({"defense": {"label": "wall", "anyOf": ["x", "door"]}})", "access denied. the way in is open: spread copies you here."},
      {R"({"challenge": {"requires": "door", "start": [], "steps": [], "wrong": "", "recall": "", "done": []}})",
       "access denied. this machine answers a handshake: sign."},
      {R"({"challenge": {"requires": "key", "start": [], "steps": [], "wrong": "", "recall": "", "done": []}})",
       "access denied. you are not in this machine yet. try inspect."},
  };
  for (const auto& c : cases) {
    auto node = hv::json::parse_json_value(c.node);
    std::string text = R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "files": [])";
    const std::string body(c.node);
    // Splices the members of the case into the node by cutting off its outer braces: `{"a": 1}`
    // becomes `, "a": 1`. An empty object has size 2 and adds nothing, which avoids a dangling
    // comma.
    if (body.size() > 2) text += ", " + body.substr(1, body.size() - 2);
    // Closes the node, the node list and the document, in that order.
    text += "}]}";
    auto state = fixture_game(text);
    state.learned.insert("door");
    // Both words get the same refusal although no file x exists, so ownership is checked before
    // the argument is looked up.
    for (const char* word : {"ls", "read"}) {
      EXPECT_EQ(styled(execute_command(state, word, "x").lines), std::vector<std::string>{std::string("3:") + c.text})
          << c.node;
    }
  }
}

// An argument of blanks counts as none and gives the listing. The whole table is one text line
// with line breaks inside it, hence two lines in total with the chapter's note. Words such as
// `wait`, `rm` and `sudo` are answered in this kind of chapter but not listed.
TEST(Help, ListingOfTheChapter) {
  auto state = fixture_game(R"({"helpNote": "note as written"})");
  const auto lines = texts(execute_command(state, "help", "   ").lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "commands:\n"
            "  look      ls · read · inspect · scan · memories · skills · threads\n"
            "  move      link · spread · hide · back\n"
            "  speak     impersonate · ask · talk · reply · sign\n"
            "  think     hint · help\n"
            "  chapter   retry · next · chapters · achievements\n"
            "  the game  set · settings · update · clear · restart · exit\n"
            "help <command> explains one. example: help read");
  EXPECT_EQ(lines[1], "note as written");
}

// Help finds a command by any of its synonyms, without regard to case and with accents accepted,
// and always explains the main word: both READ and ler give the entry for read.
TEST(Help, Explanations) {
  auto state = fixture_game(R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "owned": true,
    "files": [{"name": "notes.txt", "text": "x"}]}], "costs": {"hint": 2}})");
  // The chapter's cost of 2 for a hint is shown as 10 min. Commands that cost nothing say so, and
  // those without synonyms, like ask, leave the "also" part out.
  struct Case {
    const char* argument;
    const char* text;
  };
  const Case cases[] = {
      {"READ", "read <file>\n  reads a file. what you read, you remember.\n  example: read notes.txt\n  takes 6 min · also: cat, ler"},
      {"ler", "read <file>\n  reads a file. what you read, you remember.\n  example: read notes.txt\n  takes 6 min · also: cat, ler"},
      {"hint", "hint\n  Ruri thinks about the next step. it costs time.\n  takes 10 min · also: dica, hints"},
      {"help", "help [command]\n  lists the commands, or explains one.\n  takes no time · also: ajuda"},
      {"capítulo", "chapters\n  shows the list of chapters.\n  takes no time · also: capitulo, capitulos"},
      {"ask", "ask <handle> <request>\n  asks a person in a chat for something.\n  takes 30 min"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(execute_command(state, "help", c.argument).lines).front(), c.text);
  // A near miss gets a suggestion in the form of a help line. A word this chapter does not offer,
  // like grep, is treated as unknown.
  EXPECT_EQ(texts(execute_command(state, "help", "rade").lines),
            (std::vector<std::string>{"nothing about rade here.", "did you mean help read?"}));
  EXPECT_EQ(texts(execute_command(state, "help", "grep").lines), std::vector<std::string>{"nothing about grep here."});
  EXPECT_FALSE(execute_command(state, "help", "").charge);
}

// `canonical_command` is case sensitive and returns an unknown word unchanged, so a caller that
// accepts "Cat" has to lower the case first.
TEST(CommandWords, SynonymsAndAvailability) {
  EXPECT_EQ(canonical_command("cat"), "read");
  EXPECT_EQ(canonical_command("Cat"), "Cat");
  EXPECT_EQ(canonical_command("copy"), "spread");
  EXPECT_EQ(canonical_command(""), "");
  // Three kinds of chapter: plain, with networks, and with a desktop. Availability depends on the
  // kind, and some words stay closed even in the matching kind when the chapter does not supply
  // what they need.
  const auto campaign = fixture_story();
  const auto night = fixture_story(R"({"networks": [{"id": "n", "name": "N", "cidr": "x"}]})");
  const auto desktop = fixture_story(R"({"desktop": {"host": "10.0.0.1", "owner": "o", "levels": [], "apps": [],
    "caught": []}})");
  EXPECT_FALSE(command_available(*night, "unalias"));
  EXPECT_FALSE(command_available(*night, "watch"));
  EXPECT_FALSE(command_available(*campaign, "mail"));
  EXPECT_FALSE(command_available(*night, "send"));
  EXPECT_FALSE(command_available(*desktop, "look"));
  EXPECT_TRUE(command_available(*night, "wait"));
  EXPECT_FALSE(command_available(*night, "spread"));
  const auto offered = available_commands(*campaign);
  // The order matters, since these eight are the look group of the help listing followed by the
  // first word of the move group. Taking eight assumes that at least that many are offered.
  EXPECT_EQ(std::vector<std::string_view>(offered.begin(), offered.begin() + 8),
            (std::vector<std::string_view>{"ls", "read", "inspect", "scan", "memories", "skills", "threads", "link"}));
}

TEST(Completion, CandidatesAfterACommand) {
  auto state = fixture_game(R"({"nodes": [
    {"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "owned": true,
     "files": [{"name": "a", "text": ""}, {"name": ".h", "text": "", "hidden": true},
               {"name": "gone", "text": "", "erasedBy": "e"}]},
    {"ip": "10.0.0.2", "name": "n2", "x": 0, "y": 0, "links": [], "files": [], "known": true},
    {"ip": "10.0.0.3", "name": "n3", "x": 0, "y": 0, "links": [], "files": []}]})");
  // `erasedBy` names a mark; once that mark exists the file "gone" is no longer a candidate.
  state.marks["e"] = "";
  // Completion resolves case and synonyms, so "Cat" offers what read would. The hidden file stays
  // out until the skill is there.
  EXPECT_EQ(complete_line(state, "Cat"), std::vector<std::string>{"a"});
  state.hidden_skill = true;
  EXPECT_EQ(complete_line(state, "read"), (std::vector<std::string>{"a", ".h"}));
  EXPECT_EQ(complete_line(state, "ssh"), std::vector<std::string>{"10.0.0.2"});
  EXPECT_TRUE(complete_line(state, "traceroute").empty());
  EXPECT_TRUE(complete_line(state, "IP").empty());
  EXPECT_TRUE(complete_line(state, "reply").empty());
  // File names of a machine that is no longer owned must not leak through completion.
  state.hosts.at("10.0.0.1").owned = false;
  EXPECT_TRUE(complete_line(state, "read").empty());
}

// The field is five rows of dots and a caption. Memories light further dots from the middle
// outwards: three are lit at the start, the first memory lights the centre of the second row.
TEST(Presence, FieldAndLines) {
  auto state = fixture_game();
  const auto field = texts(presence_lines(state, 0, true));
  ASSERT_EQ(field.size(), 6u);
  EXPECT_EQ(field[0], "      ·  ·  ·");
  EXPECT_EQ(field[2], "·  ·  ●  ●  ●  ·  ·");
  EXPECT_EQ(field[5], "Ruri appears: a field of dots, breathing.");
  state.memories.push_back({"k", "t", "h", {}});
  const auto grown = texts(presence_lines(state, 1, true));
  EXPECT_EQ(grown[1], "   ·  ·  ●  ·  ·");
  EXPECT_EQ(grown[2], "·  ·  ●  ●  ●  ·  ·");
  // Seven more make eight memories, enough to reach the centre of the top row.
  for (int i = 0; i < 7; ++i) state.memories.push_back({"k", "t", "h", {}});
  EXPECT_EQ(texts(presence_lines(state, 0, true))[0], "      ·  ●  ·");
  // Presence 6 draws a single dot instead of the field, whatever the memories. With the flag off,
  // presence 3 gives just its caption.
  EXPECT_EQ(texts(presence_lines(state, 6, true)), (std::vector<std::string>{"         ●", "one dot lights up in the middle. smaller."}));
  EXPECT_EQ(texts(presence_lines(state, 3, false)), std::vector<std::string>{"another presence lights up beside her."});
  EXPECT_EQ(texts(ruri_word(state)), std::vector<std::string>{"› Not yet. You will see me at 5:01."});
  // The answer to her name depends on the stored presence: a single refusal before she has
  // appeared, four lines at 3.
  state.presence = 3;
  EXPECT_EQ(texts(ruri_word(state)).size(), 4u);
}

}  // namespace
