// Listing and reading the files of a host, and the host's file views.

#include <gtest/gtest.h>

#include "engine/executor.hpp"
#include "engine/story_queries.hpp"
#include "engine_fixture.hpp"
#include "world/host_files.hpp"

namespace {

using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using hv::testing::texts;

// Builds a story with a single owned host. The first argument is a JSON array, and the second is
// pasted in after the closing bracket of the nodes, so it must be empty or begin with a comma, or
// the JSON won't parse.
std::string node_with(const std::string& files, const std::string& extra = "") {
  return R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "owned": true, "files": )" + files +
         "}]" + extra + "}";
}

const std::string campaign_files = node_with(R"([
  {"name": "notes.txt", "text": "a\nb", "knowledge": ["k1"], "beats": [{"sys": "first read"}]},
  {"name": ".secret", "text": "s", "hidden": true},
  {"name": "bait.txt", "text": "b", "bait": "yes"},
  {"name": "late.txt", "text": "l", "requires": ["k1"]},
  {"name": "copy.bin", "text": "c", "copyOf": "lab:q"},
  {"name": "erased", "text": "e", "erasedBy": "gone"}])",
                                             R"(, "hunt": {"who": "h", "idle": "", "steps": [], "sense": "smell", "forgiveIf": [], "forgiven": [],
                                               "caught": []})");

// The same listing is taken before and after the state changes, so that every condition on the
// files is seen in both positions.
TEST(Listing, CampaignRowsAndLegend) {
  auto state = fixture_game(campaign_files);
  auto reply = execute_command(state, "ls", "");
  EXPECT_TRUE(reply.charge);
  EXPECT_EQ(texts(reply.lines), (std::vector<std::string>{"  · notes.txt\n  · bait.txt\n  · erased", "◆ remembered   · not read yet"}));
  // Run for its effects: it marks the file as remembered and provides k1, which brings late.txt
  // into the next listing.
  execute_command(state, "read", "notes.txt");
  state.learned.insert("smell");
  // The mark's presence is enough to erase the file; its value is empty.
  state.marks["gone"] = "";
  state.marks["cp.lab:q"] = "sim";
  // In this story -l doesn't give the long columns; the rows keep the short form with their
  // symbols.
  EXPECT_EQ(texts(execute_command(state, "ls", "-l").lines).front(),
            "  ◆ notes.txt\n  · bait.txt  (smells like bait)\n  · late.txt\n  · copy.bin");
  EXPECT_TRUE(state.used_commands.count("ls:10.0.0.1"));
}

// The crash scene plays once per game. It also sets hidden_skill, after which the same option
// gives just the rows and the legend.
TEST(Listing, FirstHiddenListingInACampaignChapter) {
  auto state = fixture_game(campaign_files);
  const auto first = execute_command(state, "ls", "-a");
  EXPECT_EQ(styled(first.lines),
            (std::vector<std::string>{"3:ls: segmentation fault (core dumped)",
                                      "3:sandbox-07: process ls restarted by the watchdog",
                                      "1:listing again, hidden files included:", "0:  · notes.txt\n  · .secret\n  · bait.txt\n  · erased",
                                      "1:◆ remembered   · not read yet",
                                      "4:› That hurt. But now I see the files that start with a dot.",
                                      "4:› Someone hid them. Someone wanted me not to look."}));
  // The index is into the raw reply. The warning buzz sits between the two crash lines and the new
  // listing, and styled leaves it out, which is why it needs a check of its own.
  EXPECT_EQ(first.lines[2], OutputLine{HapticLine{HapticKind::warning}});
  EXPECT_TRUE(state.hidden_skill);
  EXPECT_EQ(texts(execute_command(state, "ls", "--all").lines).size(), 2u);
  // Having the skill doesn't change a plain ls: dot files still need the option.
  EXPECT_EQ(texts(execute_command(state, "ls", "").lines).front(), "  · notes.txt\n  · bait.txt\n  · erased");
}

TEST(Listing, Options) {
  struct Case {
    const char* arguments;
    const char* answer;
  };
  // A double dash other than --all is reported as the option '-'. In "-lé" the accepted l is
  // skipped and the whole two-byte character is quoted, not its first byte.
  const Case cases[] = {{"--long", "ls: invalid option -- '-'"}, {"-x", "ls: invalid option -- 'x'"},
                        {"-lé", "ls: invalid option -- 'é'"}};
  for (const auto& c : cases) {
    auto state = fixture_game(campaign_files);
    const auto reply = execute_command(state, "ls", c.arguments);
    EXPECT_EQ(styled(reply.lines), std::vector<std::string>{std::string("3:") + c.answer});
    // A rejected option is neither charged nor recorded as a use of ls on this host, so nothing
    // that depends on that record can be set off by a typing error.
    EXPECT_FALSE(reply.charge);
    EXPECT_FALSE(state.used_commands.count("ls:10.0.0.1"));
  }
  // These are accepted, and a plain word is too. Two texts mean the rows and the legend, with no
  // crash scene.
  for (const char* ok : {"-h", "-1", "-l", "somewhere"}) {
    auto state = fixture_game(campaign_files);
    EXPECT_EQ(texts(execute_command(state, "ls", ok).lines).size(), 2u) << ok;
  }
  // A host without files still charges for the look and leaves out the legend.
  auto empty = fixture_game(node_with("[]"));
  const auto reply = execute_command(empty, "ls", "");
  EXPECT_EQ(texts(reply.lines), std::vector<std::string>{"no files here."});
  EXPECT_TRUE(reply.charge);
}

// Reading levels and networks change the listing: -l gives real columns, and -a shows hidden files
// at once, with no crash scene and no legend.
TEST(Listing, LongRowsWithReadingLevels) {
  const std::string owner_long = "marina-costa";
  // The two sizes sit on either side of the switch to K: 1024 bytes prints as 1.0K and 1023 as
  // plain 1023. The quote just before each raw string's end belongs to the JSON and opens or
  // closes the text value.
  auto state = fixture_game(node_with(R"([
    {"name": "big", "text": ")" + std::string(1024, 'x') + R"(", "owner": ")" + owner_long + R"(", "time": "08:15", "mode": "600"},
    {"name": "small", "text": ")" + std::string(1023, 'y') + R"("},
    {"name": ".h", "text": "h", "hidden": true}])",
                                      R"(, "reading": {"start": 1}, "networks": [{"id": "n", "name": "N", "cidr": "x"}])"));
  // The twelve-letter owner is cut to nine characters, "marina-co", to keep the columns aligned. A
  // file without owner, time or mode shows root, --:-- and the permissions of 644.
  EXPECT_EQ(texts(execute_command(state, "ls", "-la").lines),
            std::vector<std::string>{"  -rw------- marina-co 08:15  1.0K   big\n"
                                     "  -rw-r--r-- root      --:--  1023   small\n"
                                     "  -rw-r--r-- root      --:--  1      .h"});
  EXPECT_EQ(texts(execute_command(state, "ls", "-a").lines), std::vector<std::string>{"  · big\n  · small\n  · .h"});
}

TEST(Reading, FirstReadSecondReadAndRemembering) {
  auto state = fixture_game(campaign_files);
  auto first = execute_command(state, "cat", "notes.txt");
  first = execute_command(state, "read", "notes.txt");
  // A new game, so the read below counts as the first one.
  auto state2 = fixture_game(campaign_files);
  const auto reply = execute_command(state2, "read", "notes.txt");
  EXPECT_TRUE(reply.charge);
  // The text is split at its line breaks, one output line each, and the beats follow it. They
  // belong to the first read; the next one prints just the text.
  EXPECT_EQ(styled(reply.lines), (std::vector<std::string>{"5:a", "5:b", "1:first read"}));
  EXPECT_EQ(state2.memories.size(), 1u);
  EXPECT_EQ(state2.memories[0].key, "10.0.0.1/notes.txt");
  EXPECT_EQ(styled(execute_command(state2, "read", "notes.txt").lines), (std::vector<std::string>{"5:a", "5:b"}));
  // Dropping the memory doesn't make the file unread. The beats stay silent, a line about having
  // read it before appears, and the memory is stored again.
  state2.memories.clear();
  EXPECT_EQ(styled(execute_command(state2, "read", "notes.txt").lines),
            (std::vector<std::string>{"5:a", "5:b", "4:I've read this before. It comes back whole."}));
  EXPECT_EQ(state2.memories.size(), 1u);
}

// A file whose requirement isn't met gets the same answer as one that doesn't exist, so the
// refusal gives nothing away.
TEST(Reading, RefusalsAndHiddenFiles) {
  auto state = fixture_game(campaign_files);
  EXPECT_EQ(styled(execute_command(state, "read", "").lines), std::vector<std::string>{"3:usage: read <file>"});
  EXPECT_EQ(styled(execute_command(state, "read", "late.txt").lines),
            std::vector<std::string>{"3:file not found: late.txt"});
  // The read command opens a hidden file by its exact name without the skill, whereas
  // find_file_here, tested below, returns null for one until hidden_skill is set.
  EXPECT_EQ(texts(execute_command(state, "read", ".secret").lines), std::vector<std::string>{"s"});
  EXPECT_FALSE(execute_command(state, "read", "nope").charge);
}

// Memory has room for one entry, so everything read after the first file shows what still works
// when nothing more can be kept.
TEST(Reading, BaitMemoryLimitAndFragments) {
  auto state = fixture_game(R"({"memoryLimit": 1, "nodes": [
    {"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "owned": true, "files": [
      {"name": "bait", "text": "b", "bait": "x"},
      {"name": "full", "text": "f", "knowledge": ["fk"], "beats": [{"sys": "seen"}]},
      {"name": "p1", "text": "1", "fragment": "echo", "knowledge": ["pk"]},
      {"name": "p2", "text": "2", "fragment": "echo"}]},
    {"ip": "10.0.0.2", "name": "t", "x": 0, "y": 0, "links": [], "files": [{"name": "p3", "text": "3", "fragment": "echo"}]}]})");
  execute_command(state, "read", "bait");
  // The second read of the bait must not count as another outcome.
  execute_command(state, "read", "bait");
  EXPECT_EQ(state.outcome_count, 1);
  EXPECT_EQ(styled(execute_command(state, "read", "full").lines),
            (std::vector<std::string>{"5:f", "1:seen", "3:no room left in memory. the text passes through and does not stay.",
                                      "1:forget <memory or echo> frees space. you keep the conclusion."}));
  // Knowledge and beats take effect even when the text can't be stored, so a full memory can't
  // block the story.
  EXPECT_TRUE(known_names(state).count("fk"));
  EXPECT_EQ(state.memories.size(), 1u);
  // The total of 3 covers the pieces on all hosts, including the one on the second machine. Pieces
  // count although memory is full, and reading p2 again adds nothing.
  EXPECT_EQ(texts(execute_command(state, "read", "p1").lines).back(), "piece of echo: 1 of 3");
  EXPECT_EQ(texts(execute_command(state, "read", "p2").lines).back(), "piece of echo: 2 of 3");
  EXPECT_EQ(texts(execute_command(state, "read", "p2").lines), std::vector<std::string>{"2"});
  // The hosts have no links between them, so the move and the ownership are set directly.
  state.current_host = "10.0.0.2";
  state.hosts.at("10.0.0.2").owned = true;
  EXPECT_EQ(texts(execute_command(state, "read", "p3").lines).back(), "echo is whole. carry takes it with you.");
  EXPECT_TRUE(state.learned.count("pk"));
}

// The parts of a file are weighed one by one, while a file with a level of its own is opened or
// withheld as a whole.
TEST(Reading, ReadingLevelsAndStreams) {
  auto state = fixture_game(node_with(R"([
    {"name": "two", "text": "", "parts": [{"text": "one\nline", "level": 1}, {"text": "ação", "level": 2}],
     "stream": [{"at": 990, "text": "s1"}, {"at": 1001, "text": "s2"}]},
    {"name": "locked", "text": "x\ny", "level": 2}])",
                                      R"(, "reading": {"start": 1}, "protagonist": {"id": "sentinel", "user": "s"})"));
  // The withheld part is measured in characters: "ação" is 4, though it takes 6 bytes. The game
  // starts at 1000, so the stream entry at 990 is shown and the one at 1001 is not.
  EXPECT_EQ(styled(execute_command(state, "read", "two").lines),
            (std::vector<std::string>{"5:one", "5:line", "1:[4 characters you cannot read yet]", "5:s1"}));
  // A locked file shows its size and line count in place of its text: "x\ny" is 3 bytes on 2
  // lines. It leaves no memory, so the count below stays at 1.
  EXPECT_EQ(styled(execute_command(state, "read", "locked").lines),
            (std::vector<std::string>{"12:▪ I can't read this yet. The words are there, but they don't open for me.",
                                      "1:locked · owner: root · --:-- · 3 bytes · 2 lines"}));
  EXPECT_TRUE(state.memories.size() == 1);
  state.reading_level = 2;
  EXPECT_EQ(texts(execute_command(state, "read", "locked").lines), (std::vector<std::string>{"x", "y"}));
}

TEST(HostFiles, Views) {
  using namespace hv::world;
  // The last three digits are turned into rwx groups, so the leading zero of "0644" has no effect.
  // Fewer digits give fewer groups, "64" becoming "-rw-r--", and text without octal digits gives
  // all dashes.
  EXPECT_EQ(mode_string("755"), "-rwxr-xr-x");
  EXPECT_EQ(mode_string("0644"), "-rw-r--r--");
  EXPECT_EQ(mode_string("64"), "-rw-r--");
  EXPECT_EQ(mode_string("7"), "-rwx");
  EXPECT_EQ(mode_string("abc"), "----------");
  // Two files share a name, and the first one available in story order wins. Until mark m is "1"
  // the first is out, and the lookup falls through to the second.
  auto state = fixture_game(node_with(R"([
    {"name": "dup", "text": "first", "ifMarks": {"m": "1"}}, {"name": "dup", "text": "second"},
    {"name": "one", "text": "x"}, {"name": ".h", "text": "h", "hidden": true}])"));
  EXPECT_EQ(find_file_here(state, "dup")->text, "second");
  state.marks["m"] = "1";
  EXPECT_EQ(find_file_here(state, "dup")->text, "first");
  EXPECT_EQ(find_file_here(state, ".h"), nullptr);
  state.hidden_skill = true;
  EXPECT_NE(find_file_here(state, ".h"), nullptr);
  EXPECT_EQ(file_meta_rows(state, *find_file_here(state, "one")), "one · owner: root · --:-- · 1 bytes · 1 line");
  // A mode stored under the host's address and the file name takes precedence over the file's own.
  state.modes["10.0.0.1/one"] = "600";
  EXPECT_EQ(file_mode(state, *find_file_here(state, "one"), "10.0.0.1"), "600");
}

TEST(HostIndex, Construction) {
  // Two nodes share an address. The later one takes the entry, so the index is 2 and the known
  // flag of the earlier one is lost, but its closed flag remains in closed_hosts. Its name still
  // leads to the shared address.
  auto state = fixture_game(R"({"nodes": [
    {"ip": "10.0.0.1", "name": "a", "x": 0, "y": 0, "links": [], "files": [], "owned": true, "unlisted": true},
    {"ip": "10.0.0.2", "name": "b", "x": 0, "y": 0, "links": [], "files": [], "known": true, "closed": true},
    {"ip": "10.0.0.2", "name": "c", "x": 0, "y": 0, "links": [], "files": []}],
    "mail": [{"id": "m", "from": "x", "subject": "s", "start": true}, {"id": "t", "from": "x", "subject": "s",
    "start": true, "time": 5}]})",
                            Language::en, {{"ecos", "v1,,v2"}, {"skill.hidden", ""}});
  EXPECT_TRUE(state.hosts.at("10.0.0.1").owned);
  // An unlisted host can be owned from the start without being discovered.
  EXPECT_FALSE(state.hosts.at("10.0.0.1").discovered);
  EXPECT_EQ(state.hosts.at("10.0.0.2").index, 2u);
  EXPECT_FALSE(state.hosts.at("10.0.0.2").discovered);
  EXPECT_TRUE(state.closed_hosts.count("10.0.0.2"));
  // The mark "v1,,v2" is split at the commas and the empty piece between them is dropped. The
  // hidden skill needs just its mark, even with an empty value.
  EXPECT_EQ(state.learned, (std::unordered_set<std::string>{"echo.v1", "echo.v2"}));
  EXPECT_TRUE(state.hidden_skill);
  ASSERT_EQ(state.mailbox.size(), 2u);
  // Mail without a time gets the starting clock, 1000. The box keeps the story's order, even
  // though the second message carries an earlier time.
  EXPECT_EQ(state.mailbox[0].time, 1000);
  EXPECT_EQ(state.mailbox[1].time, 5);
  EXPECT_EQ(host_key(state, "b"), "10.0.0.2");
  EXPECT_EQ(host_key(state, "B"), std::nullopt);
  // With networks, the first host starts owned and discovered although its node says neither and
  // is marked unlisted. A job set for 1000, the starting minute, counts as already run; the one at
  // 1001 is still to come.
  auto night = fixture_game(R"({"networks": [{"id": "n", "name": "N", "cidr": "x"}], "nodes": [
    {"ip": "10.0.0.1", "name": "a", "x": 0, "y": 0, "links": [], "files": [], "unlisted": true,
     "jobs": [{"id": "j1", "at": 1000, "command": "x"}, {"id": "j2", "at": 1001, "command": "x"}]}]})");
  EXPECT_TRUE(night.hosts.at("10.0.0.1").owned && night.hosts.at("10.0.0.1").discovered);
  EXPECT_EQ(night.jobs_run, (std::unordered_set<std::string>{"10.0.0.1#j1"}));
  EXPECT_EQ(fixture_game(R"({"prologue": {"prompt": "", "opening": [], "questions": [], "ending": []}})").phase,
            Phase::prologue);
}

}  // namespace
