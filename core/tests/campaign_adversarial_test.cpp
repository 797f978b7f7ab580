// Plays every fixture chapter and every built-in document with lines from a
// seeded generator: every command word with plausible and absurd arguments,
// prefixes, mixed case, Unicode, very long and empty lines. After each line
// the game must hold together: the clock never runs backwards (except when the
// game is rebuilt, as the application does on restart, retry and return to
// the ending), the phase moves only along legal transitions, the state stays
// bounded, and the views answer. A second game fed the same lines must give
// the same output, line for line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/chapter_start.hpp"
#include "engine/command_tables.hpp"
#include "engine/executor.hpp"
#include "engine/saved_game.hpp"
#include "engine/skills_view.hpp"
#include "engine/state_views.hpp"
#include "engine/status_views.hpp"
#include "story/catalogue.hpp"
#include "story/loader.hpp"

namespace {

using namespace hv;
using namespace hv::engine;

// Each document gets two scripts, one purely random and one woven around the story's main path,
// and each script is played twice. script() draws a Vocabulary from the story and lets LineMaker
// turn it into lines, which play() feeds one by one to a Session. The first play checks the state
// after each line; the second only records, so that outputs and final fingerprints can be
// compared. Random draws are spent on making the script, so both plays get identical input. This
// number is a minimum: a longer main path is kept whole.
constexpr std::size_t lines_per_run = 400;

struct Document {
  std::string label;
  std::shared_ptr<const story::StoryData> story;
  story::Language language = story::Language::en;
};

std::vector<Document> documents() {
  std::vector<Document> out;
  for (const auto id : story::story_ids) {
    for (const auto language : story::languages) {
      if (!story::story_document(id, language)) continue;
      auto loaded = story::load_story(id, language);
      // A failure here does not stop the loading, but it makes HasFailure() true, so the first
      // checked play returns after one line and the test ends there.
      EXPECT_TRUE(loaded.ok()) << id;
      if (loaded.ok()) out.push_back({std::string(id), std::move(loaded.value()), language});
    }
  }
  std::vector<std::filesystem::path> files;
  for (const auto& folder : {"campaign", "engine", "stories"}) {
    const auto root = std::filesystem::path(HV_FIXTURES) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  // Directory iteration has no set order, and the test hands out seeds by position. Without
  // sorting, the same document could get a different script on another machine.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto story = story::read_story_document(path.filename().string(), text.str());
    if (!story.ok()) continue;  // documents that show a loader error
    // The language is taken from the file name alone: x.pt-BR.json is Portuguese, and a name
    // without that part is played as English.
    const bool portuguese = path.filename().string().find(".pt-BR.") != std::string::npos;
    out.push_back({path.filename().string(), std::make_shared<const story::StoryData>(std::move(story.value())),
                   portuguese ? story::Language::pt_br : story::Language::en});
  }
  return out;
}

// What a line can be made of, taken from the engine's tables and the story.
struct Vocabulary {
  std::vector<std::string> words;
  std::vector<std::string> plausible;
  std::vector<std::string> choices;
  // Commands that cost time, so that the clock reaches the deadline.
  std::vector<std::string> timed;
};

// Among these are broken UTF-8, combining and right-to-left marks, letters with unusual case
// mappings, control characters, and integers at and beyond the 64-bit limits.
const std::vector<std::string> absurd = {
    "-a", "-rf /", "../../etc/passwd", "*", "{0}", "{1}{2}{9}", "%s%n%x", "\xff\xfe", "\xc3", "ção", "ÇÃO",
    "e\xcc\x81", "🙂", "\u202emirror", "Ⅻ", "ǅ", "İstanbul", "ß", "a\tb", "0", "-1", "99999999999999999999",
    "9223372036854775807", "-9223372036854775808", "\x01\x02", "a\nb", "\"quoted\"", "'", "\\", "--", "' OR 1=1",
    "ruri", "sim", "não", "y", "10.0.0.999", "256.1.1.1", "",
};

// The words that make the application rebuild the game; a run that keeps
// them out gets deeper into its chapter.
constexpr std::string_view rebuilding[] = {"restart", "retry", "ending", "y", "yes", "s", "sim"};

Vocabulary vocabulary(const story::StoryData& story, bool deep) {
  Vocabulary v;
  for (const auto word : command_table_words()) v.words.emplace_back(word);
  for (const auto& row : command_synonyms()) v.words.emplace_back(row.synonym);
  for (const char* word : {"next", "retry", "ending", "credits", "restart", "chapter", "chapters", "achievements",
                           "ruri", "hint", "reply", "wait", "skills", "y", "n", "yes", "sim", "1", "2", "3"}) {
    v.words.emplace_back(word);
  }
  for (const auto& node : story.nodes) {
    v.plausible.push_back(node.ip);
    v.plausible.push_back(node.name);
    for (const auto& file : node.files) {
      v.plausible.push_back(file.name);
      v.timed.push_back("read " + file.name);
    }
  }
  for (const char* line : {"ls", "ls -a", "hint", "scan", "inspect"}) v.timed.emplace_back(line);
  for (const auto& person : story.people) v.plausible.push_back(person.id);
  for (const auto& choice : story.ending.choices) v.choices.push_back(choice.id);
  if (story.echoes) {
    for (const auto& echo : *story.echoes) v.plausible.push_back(echo.id);
  }
  if (story.puzzles) {
    for (const auto& puzzle : *story.puzzles) {
      v.plausible.push_back(puzzle.id);
      if (puzzle.answer) v.plausible.push_back(*puzzle.answer);
    }
  }
  for (const char* cell : {"a1", "b3", "b 3", "z9"}) v.plausible.emplace_back(cell);
  if (story.main_path) v.plausible.insert(v.plausible.end(), story.main_path->begin(), story.main_path->end());
  v.plausible.insert(v.plausible.end(), v.choices.begin(), v.choices.end());
  // The filter comes last so that it also sees the main path's lines. Words must match exactly,
  // while a plausible line goes if it merely begins with restart.
  if (deep) {
    std::erase_if(v.words, [](const std::string& word) {
      return std::find(std::begin(rebuilding), std::end(rebuilding), word) != std::end(rebuilding);
    });
    std::erase_if(v.plausible, [](const std::string& line) { return line.rfind("restart", 0) == 0; });
  }
  return v;
}

// Keeps a reference to the vocabulary, which must outlive it. A new draw anywhere changes the
// lines after it, and since the standard leaves the distribution's algorithm open, one seed can
// give other lines with another library.
class LineMaker {
 public:
  LineMaker(const Vocabulary& v, std::uint64_t seed) : v_(v), rng_(seed) {}

  std::string next() {
    // Twelve equal chances: 2 and 3 share a branch, and 10 and 11 fall to the default, so those
    // two kinds of line are drawn twice as often as the others.
    switch (pick(12)) {
      case 0:
        // The list is a temporary and pick_of returns a reference into it; that works because the
        // string is copied before the return statement ends.
        return pick_of(std::vector<std::string>{"", "   ", "\t", " \xc2\xa0 "});
      case 1:
        return word();
      case 2:
      case 3:
        return word() + " " + pick_of(v_.plausible);
      case 4:
        return word() + " " + pick_of(absurd);
      case 5: {
        const std::string w = word();
        // For a word of four bytes pick gives 0 to 3, so one to four bytes remain and the whole
        // word is possible. The cut counts bytes, not characters.
        return w.substr(0, 1 + pick(w.size()));
      }
      case 6:
        return mixed_case(word() + " " + pick_of(v_.plausible));
      case 7:
        return pick(2) ? std::string(1000 + pick(9000), "xé "[pick(3)]) : word() + " " + std::string(5000, 'a');
      case 8:
        return v_.choices.empty() ? "wait" : "reply " + pick_of(v_.choices);
      case 9:
        return pick_of(v_.plausible);
      default:
        return pick_of(v_.timed);
    }
  }

 private:
  // Zero must be caught first: n - 1 would wrap to the largest size_t and the result would be a
  // huge index.
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  const std::string& pick_of(const std::vector<std::string>& list) {
    static const std::string nothing;
    return list.empty() ? nothing : list[pick(list.size())];
  }
  std::string word() { return pick_of(v_.words); }
  std::string mixed_case(std::string text) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z' && pick(2)) c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
  }

  const Vocabulary& v_;
  std::mt19937_64 rng_;
};

// One game and what the application would do with its requests.
struct Session {
  const Document& doc;
  GameState state;

  // doc must be declared before state, since fresh() reads it while state is being initialized.
  explicit Session(const Document& d) : doc(d), state(fresh()) {}

  GameState fresh() const {
    auto game = make_game_state(doc.story, doc.label, doc.language, {});
    start_chapter(game);
    return game;
  }

  // The state is replaced before the commands are read, so the list must not live inside it; the
  // retry branch passes a copy. The answers to replayed lines are dropped.
  void rebuild(const std::vector<std::string>& commands) {
    state = fresh();
    for (const auto& line : commands) submit_line(state, line);
  }

  // The lines of one turn; true when a request rebuilt the game.
  std::pair<Lines, bool> turn(const std::string& line) {
    Lines lines = submit_line(state, line);
    // The first request that applies decides, and the lines after it are not looked at. A retry
    // without a checkpoint is passed over.
    for (const auto& item : lines) {
      if (std::holds_alternative<RestartRequest>(item)) {
        rebuild({});
        return {lines, true};
      }
      if (std::holds_alternative<RetryRequest>(item) && state.checkpoint) {
        // With a checkpoint count of 5 and 12 lines of history, the first 5 are copied and played
        // again on a fresh game.
        rebuild({state.history.begin(), state.history.begin() + static_cast<std::ptrdiff_t>(state.checkpoint->count)});
        return {lines, true};
      }
      if (std::holds_alternative<AnotherEndingRequest>(item)) {
        // Without a save the game stays as it is, yet the turn still counts as a rebuild, so
        // play() skips the clock and phase checks for it.
        if (auto save = ending_save(state)) rebuild(save->commands);
        return {lines, true};
      }
    }
    return {lines, false};
  }
};

// Compares the phases before and after a whole line, not each step within it. Won and lost fall to
// the default, so only a rebuild can leave them.
bool legal_move(Phase from, Phase to) {
  if (from == to) return true;
  switch (from) {
    case Phase::prologue:
      return to == Phase::playing;
    case Phase::playing:
      return true;
    case Phase::choosing:
      return to == Phase::won || to == Phase::lost;
    default:
      return false;
  }
}

std::size_t file_count(const story::StoryData& story) {
  std::size_t n = 0;
  for (const auto& node : story.nodes) n += node.files.size();
  return n;
}

// An absent list counts as zero, so a story without echoes, for example, must leave nothing
// carried.
template <class T>
std::size_t size_of(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

void check_bounded(const GameState& s, std::size_t lines_so_far, const std::string& where) {
  const auto& story = *s.story;
  EXPECT_GE(s.attention, 0) << where;
  EXPECT_LE(s.attention, 100) << where;
  EXPECT_LE(s.memories.size(), file_count(story) + 1) << where;
  EXPECT_LE(s.hosts.size(), story.nodes.size()) << where;
  EXPECT_LE(s.timeline_fired.size(), size_of(story.timeline)) << where;
  EXPECT_LE(s.faded.size(), size_of(story.fade)) << where;
  EXPECT_LE(s.thresholds_fired.size(), story.sentinel.thresholds.size()) << where;
  EXPECT_LE(s.swept.size(), story.sweep ? story.sweep->order.size() : 0) << where;
  EXPECT_GE(s.hunt_progress, 0) << where;
  // A negative value would become a huge one in the cast and fail here as well, since the EXPECT
  // above does not stop the test.
  EXPECT_LE(static_cast<std::size_t>(s.hunt_progress), story.hunt ? story.hunt->steps.size() : 0) << where;
  EXPECT_LE(s.history.size(), lines_so_far) << where;
  EXPECT_LE(s.carried.size(), size_of(story.echoes)) << where;
  EXPECT_LT(s.marks.size(), 1000u) << where;
  EXPECT_LE(suggest_commands(s).size(), 9u) << where;
  EXPECT_FALSE(prompt_text(s).empty()) << where;
  EXPECT_EQ(skill_rows(s).size(), 5u) << where;
  map_nodes(s);
}

struct PlayRecord {
  std::vector<Lines> outputs;
  std::string fingerprint;
};

// With check set, the first failure ends the play early and leaves a short record without a
// fingerprint, so the caller must look at HasFailure() before comparing.
PlayRecord play(const Document& doc, const std::vector<std::string>& lines, bool check) {
  Session session(doc);
  PlayRecord run;
  std::size_t since_rebuild = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int64_t clock = session.state.clock;
    const Phase phase = session.state.phase;
    auto [out, rebuilt] = session.turn(lines[i]);
    // A rebuild restarts the count at the replayed history: back at a checkpoint of 5 lines, the
    // next line allows a history of 6.
    since_rebuild = rebuilt ? session.state.history.size() : since_rebuild + 1;
    if (check) {
      const std::string where = doc.label + " line " + std::to_string(i) + ": " + lines[i].substr(0, 80);
      EXPECT_LT(out.size(), 5000u) << where;
      if (!rebuilt) {
        EXPECT_GE(session.state.clock, clock) << where;
        EXPECT_TRUE(legal_move(phase, session.state.phase))
            << where << " phase " << int(phase) << " -> " << int(session.state.phase);
      }
      check_bounded(session.state, since_rebuild, where);
      if (::testing::Test::HasFailure()) return run;
    }
    run.outputs.push_back(std::move(out));
  }
  run.fingerprint = state_fingerprint(session.state);
  return run;
}

std::vector<std::string> script(const Document& doc, std::uint64_t seed, bool follow_main_path) {
  const Vocabulary v = vocabulary(*doc.story, follow_main_path);
  LineMaker maker(v, seed);
  std::mt19937_64 rng(seed ^ 0x9e3779b97f4a7c15ULL);
  std::vector<std::string> lines;
  if (follow_main_path && doc.story->main_path) {
    for (const auto& step : *doc.story->main_path) {
      // Puts a random line before about one step in three; the steps themselves keep their order.
      if (rng() % 3 == 0) lines.push_back(maker.next());
      lines.push_back(step);
    }
  }
  while (lines.size() < lines_per_run) lines.push_back(maker.next());
  return lines;
}

TEST(AdversarialPlay, EveryChapterHoldsTogetherAndReplaysExactly) {
  const auto docs = documents();
  ASSERT_FALSE(docs.empty());
  std::uint64_t seed = 20261231;
  for (const auto& doc : docs) {
    for (const bool main_path : {false, true}) {
      const auto lines = script(doc, ++seed, main_path);
      const PlayRecord first = play(doc, lines, true);
      if (HasFailure()) return;
      const PlayRecord again = play(doc, lines, false);
      ASSERT_EQ(first.outputs.size(), again.outputs.size()) << doc.label;
      // Comparing line by line names the first answer that differs; the fingerprint afterwards can
      // catch a difference in state that no output showed.
      for (std::size_t i = 0; i < first.outputs.size(); ++i) {
        ASSERT_EQ(first.outputs[i], again.outputs[i]) << doc.label << " line " << i << ": " << lines[i];
      }
      EXPECT_EQ(first.fingerprint, again.fingerprint) << doc.label;
    }
  }
}

}  // namespace
