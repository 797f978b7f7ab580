// Restoring games by replay: recorded games come back from their slots in the
// same state with the same screen; damaged, foreign and old files take their
// own way without losing anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/chapter_start.hpp"
#include "engine/state_views.hpp"
#include "save/achievements.hpp"
#include "save/autosave.hpp"
#include "save/chapter_list.hpp"
#include "save/engine_facts.hpp"
#include "save/replay.hpp"
#include "save/sav_container.hpp"
#include "save/save_game.hpp"
#include "save/saves_at_start.hpp"
#include "save/stored_time.hpp"
#include "save_files.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace test_saves;
using hv::engine::GameState;
using hv::engine::Lines;
using hv::engine::LineStyle;
using hv::story::Language;

// Fixed, because the name of a damaged file that is set aside carries this time, as
// 20261231T131727Z.
const std::int64_t now = *hv::save::parse_rfc3339("2026-12-31T13:17:27Z");

// The fixture chapter plays under the id "chapter2", which has no built-in
// document here: a prologue of one question, a checkpoint, a win, a trap.
hv::Result<GameState, hv::story::StoryLoadError> fixture_or_built_in(const std::string& chapter, Language language,
                                                                     hv::story::Marks marks) {
  // Every other id goes to the built-in maker, so one function can be handed to replay_save for
  // all chapters of these tests.
  if (chapter != "chapter2") return hv::save::built_in_game(chapter, language, std::move(marks));
  std::ifstream in(std::string(HV_FIXTURES) + "/save/saved_chapter.en.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto story = hv::story::read_story_document("saved_chapter.en.json", text.str());
  // A story that can't be read is passed on as a failure, which replay_save's caller sees through
  // ok().
  if (!story) return hv::failure(story.error());
  return hv::engine::make_game_state(std::make_shared<const hv::story::StoryData>(std::move(story.value())), chapter,
                                     language, std::move(marks));
}

// A game as its player saw it, saved after every line as the game saves it.
struct Played {
  // The state after the last line, which a restored game is compared with.
  GameState game;
  // The opening lines, then for each typed line its echo followed by the answer; a replay's
  // transcript must match it item by item.
  Lines screen;
};

// Starts the chapter, then echoes, submits and autosaves each line in turn. The caller's session
// carries over from one save to the next, and the files land in its folder.
Played play_and_save(hv::save::SaveSession& session, const std::string& chapter, Language language,
                     const std::vector<std::string>& lines, const hv::save::SaveLog& log) {
  Played played{fixture_or_built_in(chapter, language, {}).value(), {}};
  GameState& game = played.game;
  played.screen = hv::engine::start_chapter(game);
  for (const auto& line : lines) {
    // The echo is built before the line is submitted, because the line can change the prompt. In
    // the fixture the first line shows as "you: 1", and the next one, after the prologue, as
    // "ruri@sandbox:~$ ls".
    played.screen.push_back(hv::engine::text_line(hv::engine::prompt_text(game) + " " + line, LineStyle::typed));
    for (auto& item : hv::engine::submit_line(game, line)) played.screen.push_back(std::move(item));
    // The facts are taken after the line has run, so the file on disk holds that line too. A line
    // that loses the game is saved through here as well.
    hv::save::autosave(session, hv::save::game_facts(game), now, log);
  }
  return played;
}

// Sets only the folder and reads nothing from it, so use it for a new player; start_in is the one
// that loads what is there.
hv::save::SaveSession session_in(const fs::path& folder) {
  hv::save::SaveSession session;
  session.saves_folder = folder;
  return session;
}

// Loads the folder into a new session as a program start does, so the tests see what reached the
// disk and not what the playing session still holds in memory.
hv::save::SavesAtStart start_in(const fs::path& folder, LogLines& log) {
  return hv::save::load_saves(folder, now, hv::save::load_chapter_entries(Language::en), log.sink());
}

// Compares the state's fingerprint, the typed lines and the text that would be saved next. The
// last check catches a game that looks the same but would write a different file.
void expect_same_game(const GameState& restored, const GameState& played, const std::string& what) {
  EXPECT_EQ(hv::engine::state_fingerprint(restored), hv::engine::state_fingerprint(played)) << what;
  EXPECT_EQ(restored.history, played.history) << what;
  EXPECT_EQ(hv::save::save_text(hv::save::game_facts(restored).save),
            hv::save::save_text(hv::save::game_facts(played).save))
      << what;
}

// The "1" answers the prologue's question, and reading notes.txt reaches the checkpoint. The game
// is still running afterwards, so its slot is kept.
const std::vector<std::string> fixture_lines = {"1", "ls", "read notes.txt"};

TEST(Replay, RecordedGamesComeBackFromTheirSlotsAsTheyWere) {
  for (const std::string chapter : {"chapter1", "chapter3", "chapter4", "chapter5", "chapter2"}) {
    for (const Language language : {Language::en, Language::pt_br}) {
      // The fixture has a single English document, which fixture_or_built_in reads whatever
      // language is asked for, so a second language would test nothing new.
      if (chapter == "chapter2" && language == Language::pt_br) continue;
      const std::string what = chapter + "." + std::string(hv::story::language_code(language));
      // Every line of the chapter's path but the one that wins it, so the
      // slot is still there.
      auto lines = fixture_lines;
      // For chapter2 no story loads here, so fixture_lines stay in place; the same happens for a
      // story without a main path.
      if (auto story = hv::story::load_story(chapter, language); story && (*story)->main_path) {
        // Assigning makes a copy, so dropping the last line leaves the loaded story as it was. The
        // path must hold at least one line for pop_back.
        lines = *(*story)->main_path;
        lines.pop_back();
      }
      TempFolder folder;
      auto session = session_in(folder.path());
      LogLines log;
      const Played played = play_and_save(session, chapter, language, lines, log.sink());
      // Stops here with a clear message if the shortened path already ends the game, before the
      // missing slot would confuse the reader.
      ASSERT_TRUE(hv::save::is_running(hv::save::game_facts(played.game).phase)) << what;

      const auto start = start_in(folder.path(), log);
      ASSERT_TRUE(start.session.slots.contains(chapter)) << what;
      // The maker has to be passed in, since the default one knows no chapter2.
      auto replay = hv::save::replay_save(start.session.slots.at(chapter), true, fixture_or_built_in);
      ASSERT_TRUE(replay.ok()) << what;
      expect_same_game(replay->game, played.game, what);
      // The transcript includes the echoes, so the replay must also rebuild the prompt that stood
      // before each line.
      EXPECT_EQ(replay->transcript, played.screen) << what;
      // The log is shared by the saving and the loading, so a message from either one fails the
      // test.
      EXPECT_TRUE(log.lines.empty()) << what;
    }
  }
}

TEST(Replay, ALostGameComesBackAtItsCheckpointWithTheExtraTime) {
  TempFolder folder;
  auto session = session_in(folder.path());
  LogLines log;
  auto lines = fixture_lines;
  // Reading the trap loses the game after the checkpoint has been reached.
  lines.emplace_back("read trap.bin");
  const Played lost = play_and_save(session, "chapter2", Language::en, lines, log.sink());
  ASSERT_EQ(lost.game.phase, hv::engine::Phase::lost);

  const auto start = start_in(folder.path(), log);
  // A reference into start, which therefore has to outlive it.
  const auto& slot = start.session.slots.at("chapter2");
  // The checkpoint came at 16:48, twelve minutes before the deadline.
  EXPECT_EQ(slot.commands, (std::vector<std::string>{"1", "ls", "read notes.txt", "retry"}));
  // The losing line is gone from the slot and "retry" stands in its place, so the replay runs up
  // to the checkpoint and goes back to it without touching the trap.
  auto replay = hv::save::replay_save(slot, true, fixture_or_built_in);
  ASSERT_TRUE(replay.ok());
  EXPECT_EQ(replay->game.phase, hv::engine::Phase::playing);
  // Clock values are minutes since midnight: 16 * 60 + 48 = 1008.
  EXPECT_EQ(replay->game.clock, 1008);
  // The chapter's deadline is 17:00, or 1020. The retry moves it to 1038, which leaves 30 minutes
  // from the checkpoint where 12 were left before.
  EXPECT_EQ(hv::engine::effective_deadline(replay->game), 1038);
}

// Builds a save by hand, without a file or a played game, so that versions no longer written can
// be tried. Hints and marks are left unset for the tests that need them.
hv::save::SaveGame fixture_save(std::uint64_t version, std::vector<std::string> commands) {
  hv::save::SaveGame save;
  save.version = version;
  save.chapter = "chapter2";
  save.language = Language::en;
  save.commands = std::move(commands);
  save.saved_at = "2026-12-31T13:17:27Z";
  return save;
}

// True if some text line equals the text as a whole; a part of a line doesn't count, and screen
// items of other kinds are passed over.
bool shows(const Lines& lines, const std::string& text) {
  for (const auto& line : lines) {
    const auto* row = std::get_if<hv::engine::TextLine>(&line);
    if (row && row->text == text) return true;
  }
  return false;
}

TEST(Replay, TheVersionSaysWhetherTheLinesBeginWithThePrologue) {
  struct Case {
    std::uint64_t version;
    // Version 2 counts the prologue's answer among the lines. In versions 1 and 0 the first line
    // is already typed at the sandbox prompt.
    std::vector<std::string> commands;
    bool prologue_shown;
  };
  const Case cases[] = {
      {2, {"1", "ls"}, true},
      {1, {"ls"}, false},
      {0, {"ls"}, false},
  };
  for (const auto& c : cases) {
    auto replay = hv::save::replay_save(fixture_save(c.version, c.commands), true, fixture_or_built_in);
    ASSERT_TRUE(replay.ok());
    const auto& game = replay->game;
    // The prologue is looked for twice, by a line of its text and by the echo of its answer, so
    // that neither one can slip in without the other.
    EXPECT_EQ(shows(replay->transcript, "weekly check"), c.prologue_shown) << c.version;
    EXPECT_EQ(shows(replay->transcript, "you: 1"), c.prologue_shown) << c.version;
    EXPECT_TRUE(shows(replay->transcript, "ruri@sandbox:~$ ls")) << c.version;
    EXPECT_EQ(game.prologue_kept, c.prologue_shown) << c.version;
    EXPECT_EQ(game.phase, hv::engine::Phase::playing) << c.version;
    // Saving again keeps the difference: a game restored without its prologue is written as
    // version 1, even when it came from version 0, because its lines still lack the answer.
    EXPECT_EQ(hv::save::game_facts(game).save.version, c.prologue_shown ? 2u : 1u) << c.version;
  }
  // Without lines only the start is shown.
  auto start_only = hv::save::replay_save(fixture_save(2, {}), true, fixture_or_built_in);
  // A separate game gives the expected opening screen, with nothing typed and so no echo in it.
  GameState fresh = fixture_or_built_in("chapter2", Language::en, {}).value();
  EXPECT_EQ(start_only->transcript, hv::engine::start_chapter(fresh));
}

TEST(Replay, TheHintAllowanceAndMarksComeFromTheSave) {
  // The whole text must be one signed number. A single plus is accepted, so "+3" gives 3, but
  // "+-3", a trailing space and a number too large for 64 bits don't count. Such texts end up like
  // "unlimited" or an absent value, with no limit set.
  const std::pair<std::optional<std::string>, std::optional<std::int64_t>> hints[] = {
      {std::nullopt, std::nullopt}, {"unlimited", std::nullopt}, {"3", 3},     {"+3", 3},
      {"-2", -2},                   {"three", std::nullopt},     {"", std::nullopt}, {"+-3", std::nullopt},
      {"3 ", std::nullopt},         {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, limit] : hints) {
    auto save = fixture_save(2, {});
    save.hints = text;
    // The false passed here is what the nudges_on check below reads back.
    auto replay = hv::save::replay_save(save, false, fixture_or_built_in);
    ASSERT_TRUE(replay.ok());
    EXPECT_EQ(replay->game.hint_limit, limit) << text.value_or("(absent)");
    EXPECT_FALSE(replay->game.nudges_on);
  }
  auto save = fixture_save(2, {});
  // A map that is present but empty, unlike the unset marks of the saves above; the game must
  // start with no marks.
  save.marks = hv::save::TextMap{};
  EXPECT_TRUE(hv::save::replay_save(save, true, fixture_or_built_in)->game.start_marks.empty());
  save.marks = hv::save::TextMap{{"skill.hearing", "2"}};
  EXPECT_EQ(hv::save::replay_save(save, true, fixture_or_built_in)->game.marks.at("skill.hearing"), "2");
  // A chapter that cannot be made is the replay's only failure.
  save.chapter = "chapter9";
  // Called without the fixture's maker, so the chapter is looked for among the built-in ones.
  EXPECT_FALSE(hv::save::replay_save(save, true).ok());
}

TEST(Replay, DamagedForeignAndOldSlotsTakeTheirWayAndLoseNothing) {
  // The old file name, then the time from now without its separators, then .bad.
  const std::string bad_name = "chapter2.sav.20261231T131727Z.bad";
  struct Case {
    const char* what;
    // Changes the folder holding chapter2.sav; gives the bytes that must
    // survive somewhere, and where.
    std::function<std::pair<std::string, std::string>(const fs::path&, const std::string& sav)> damage;
    // Whether a slot is found at the next start. When it is false the chapter begins anew, and the
    // damaged file must still be kept.
    bool restored;
    std::vector<std::string> files_after;  // once the next line is saved
  };
  hv::save::SavKey foreign_key{};
  // Stands for the key of another build.
  foreign_key.fill(0x42);
  const Case cases[] = {
      {"tampered byte",
       [](const fs::path& dir, std::string sav) {
         // Flips the lowest bit of the middle byte and leaves the length alone. The lambda takes
         // its text by value, so the changed copy is both written and returned as the bytes that
         // must survive.
         sav[sav.size() / 2] = static_cast<char>(sav[sav.size() / 2] ^ 0x01);
         put_file(dir / "chapter2.sav", sav);
         return std::pair{std::string("chapter2.sav.20261231T131727Z.bad"), sav};
       },
       false, {"chapter2.sav", bad_name}},
      {"truncated file",
       [](const fs::path& dir, const std::string& sav) {
         // Takes nine bytes off the end, so the header stays whole.
         put_file(dir / "chapter2.sav", sav.substr(0, sav.size() - 9));
         return std::pair{std::string("chapter2.sav.20261231T131727Z.bad"), sav.substr(0, sav.size() - 9)};
       },
       false, {"chapter2.sav", bad_name}},
      {"foreign key",
       [&](const fs::path& dir, const std::string& sav) {
         // Opens the file and seals the same text again under the other key. The result is well
         // formed, and only the key makes it unreadable here.
         const std::string other(hv::save::as_text(
             hv::save::seal_sav(*hv::save::open_sav(hv::save::as_bytes(sav)), foreign_key)));
         put_file(dir / "chapter2.sav", other);
         return std::pair{std::string("chapter2.sav.20261231T131727Z.bad"), other};
       },
       false, {"chapter2.sav", bad_name}},
      {"old .json save",
       [](const fs::path& dir, const std::string& sav) {
         // The text sealed inside a .sav is the same JSON that an old save held in the open, so
         // opening one yields a valid old file.
         const std::string json = *hv::save::open_sav(hv::save::as_bytes(sav));
         // The .sav has to go, so that the .json is the only source the game can come back from.
         fs::remove(dir / "chapter2.sav");
         put_file(dir / "chapter2.json", json);
         return std::pair{std::string("chapter2.1.bak"), json};
       },
       true, {"chapter2.1.bak", "chapter2.sav"}},
      {"save of another chapter in the slot",
       [](const fs::path& dir, const std::string& sav) {
         // Now the file name says chapter1 while the save inside says chapter2. The slot is found
         // by the file name, but the next save goes to chapter2.sav, so the renamed file stays
         // untouched.
         fs::rename(dir / "chapter2.sav", dir / "chapter1.sav");
         return std::pair{std::string("chapter1.sav"), sav};
       },
       true, {"chapter1.sav", "chapter2.sav"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    auto session = session_in(folder.path());
    LogLines log;
    const Played played = play_and_save(session, "chapter2", Language::en, fixture_lines, log.sink());
    // The damage is done after the last autosave and before the next start, when no session will
    // write the old file again.
    const auto [kept_name, kept_bytes] = c.damage(folder.path(), file_text(folder.path() / "chapter2.sav"));

    auto start = start_in(folder.path(), log);
    // The game resumes the slot it finds under the chapter it opens.
    const std::string slot = c.what == std::string("save of another chapter in the slot") ? "chapter1" : "chapter2";
    const auto found = start.session.slots.find(slot);
    ASSERT_EQ(found != start.session.slots.end(), c.restored) << c.what;
    // A new game for the cases without a slot; a restored one replaces it below.
    GameState game = fixture_or_built_in("chapter2", Language::en, {}).value();
    if (c.restored) {
      auto replay = hv::save::replay_save(found->second, true, fixture_or_built_in);
      ASSERT_TRUE(replay.ok()) << c.what;
      expect_same_game(replay->game, played.game, c.what);
      // The replayed game is moved from here, so the comparison has to come first.
      game = std::move(replay->game);
    } else {
      hv::engine::start_chapter(game);
    }
    hv::engine::submit_line(game, "ls");
    // Saves through the session that start_in returned, as a player who goes on after a restart
    // would. This is the moment when a kept file could be overwritten.
    hv::save::autosave(start.session, hv::save::game_facts(game), now, log.sink());

    // The full list is compared, so a leftover temporary file or a second copy fails as well.
    EXPECT_EQ(names_in(folder.path()), c.files_after) << c.what;
    // Kept means byte for byte, under the expected name.
    EXPECT_EQ(file_text(folder.path() / kept_name), kept_bytes) << c.what;
  }
}

TEST(Replay, TheFactsOfARunningGameComeFromItsState) {
  // Starts with one mark already set, to tell skills brought along from those gained in play.
  GameState game = fixture_or_built_in("chapter2", Language::en, {{"skill.mimic", "2"}}).value();
  hv::engine::start_chapter(game);
  for (const char* line : {"1", "ls -a", "read .hidden", "read notes.txt"}) hv::engine::submit_line(game, line);
  const auto facts = hv::save::game_facts(game);
  EXPECT_EQ(facts.chapter(), "chapter2");
  EXPECT_EQ(facts.save.commands, game.history);
  EXPECT_EQ(facts.phase, hv::save::GamePhase::playing);
  EXPECT_EQ(facts.marks, game.marks);
  // The "skill." prefix is dropped from the names. The level of mimic comes from the starting
  // mark, and that of hidden was gained by the lines above.
  EXPECT_EQ(facts.skill_levels, (std::map<std::string, std::int64_t>{{"hidden", 1}, {"mimic", 2}}));
  ASSERT_TRUE(facts.checkpoint);
  // The last line reached the checkpoint, so no later line or minute separates it from the present
  // state.
  EXPECT_EQ(facts.checkpoint->history_count, game.history.size());
  EXPECT_EQ(facts.checkpoint->clock, game.clock);
  EXPECT_EQ(facts.deadline, 1020);
  EXPECT_FALSE(facts.stop_at);
  EXPECT_FALSE(facts.night_shift);
  // Files are named by the address of their host and their own name, joined by a slash.
  EXPECT_EQ(facts.files_read, (std::set<std::string>{"10.0.0.1/.hidden", "10.0.0.1/notes.txt"}));
  ASSERT_EQ(facts.story_files.size(), 4u);
  EXPECT_EQ(facts.story_files[3].name, ".hidden");
  EXPECT_TRUE(facts.story_files[3].hidden);
  EXPECT_FALSE(facts.story_files[0].hidden);
  EXPECT_TRUE(facts.known_names.contains("door"));
  // What the achievements make of them: a hidden file read.
  const auto earned = hv::save::evaluate_achievements(hv::save::Campaign{}, &facts);
  EXPECT_TRUE(earned.contains("ls-a"));
}

TEST(Replay, TheEchoShowsThePromptOfItsMoment) {
  // Never started, so its phase is still the prologue, as the first case expects; every case works
  // on its own copy.
  const GameState base = fixture_or_built_in("chapter2", Language::en, {}).value();
  struct Case {
    const char* what;
    // Gets the story as well as the state, because the protagonist belongs to the story.
    std::function<void(hv::story::StoryData&, GameState&)> change;
    std::string prompt;
  };
  const Case cases[] = {
      {"in the prologue", [](auto&, auto&) {}, "you:"},
      {"past it", [](auto&, GameState& g) { g.phase = hv::engine::Phase::playing; }, "ruri@sandbox:~$"},
      {"on an unknown host", [](auto&, GameState& g) { g.phase = hv::engine::Phase::playing; g.current_host = "x"; },
       "ruri@?:~$"},
      {"a protagonist", [](hv::story::StoryData& s, GameState& g) {
         g.phase = hv::engine::Phase::playing;
         // With a protagonist in the story, that name takes the place of ruri in the prompt.
         s.protagonist = hv::story::ProtagonistData{"nox", "nox", std::nullopt, std::nullopt};
       }, "nox@sandbox:~$"},
      {"a root protagonist", [](hv::story::StoryData& s, GameState& g) {
         g.phase = hv::engine::Phase::playing;
         // Only the third field differs from the case before, and it turns the closing $ into #.
         s.protagonist = hv::story::ProtagonistData{"nox", "nox", true, std::nullopt};
       }, "nox@sandbox:~#"},
      {"a beat's prompt", [](auto&, GameState& g) { g.phase = hv::engine::Phase::playing; g.prompt = "login:"; },
       "login:"},
  };
  for (const auto& c : cases) {
    // Copying a game copies only the pointer to its story. Without a story of its own, a case that
    // sets a protagonist would change the base and every case after it.
    auto story = std::make_shared<hv::story::StoryData>(*base.story);
    GameState game = base;
    c.change(*story, game);
    game.story = story;
    EXPECT_EQ(hv::engine::prompt_text(game), c.prompt) << c.what;
  }
}

}  // namespace
