// The built-in chapters as content: every document loads, lints clean and
// matches its other language; its mainPath, typed line by line into a fresh
// game, wins the chapter, with no inherited marks and with the marks the
// earlier chapters' winning lines leave; and the scripted plays in
// fixtures/content lose each chapter and reach its achievements.
//
// A script is one line typed per line, with a few directives:
//   play <chapter> [fresh] [mark=value ...]  a new game of the chapter; it
//       inherits the result of the chapter before it, as won in this script
//       (the campaign's legacy for chapter1), nothing with "fresh", plus the
//       marks given
//   main          types the document's mainPath
//   won / lost    the game's phase now
//   earned <id>   the achievement is earned (campaign and running game)
//   marked <mark>=<value>   the running game holds the mark with that value
//   en: <line> / pt: <line>   typed only in that language
// Blank lines and lines starting with "#" are ignored.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/chapter_start.hpp"
#include "save/achievements.hpp"
#include "save/chapter_legacy.hpp"
#include "save/engine_facts.hpp"
#include "story/catalogue.hpp"
#include "story/lint.hpp"
#include "story/loader.hpp"
#include "story/parity.hpp"

namespace {

using namespace hv;
using story::Language;

constexpr std::string_view finish_time = "2026-11-07T12:00:00Z";

// Scripted plays in fixtures/content, and why one cannot pass yet: a case
// whose mechanism the engine does not have yet names it and is skipped.
struct ScriptCase {
  std::string_view name;
  std::string_view not_yet;
};

constexpr ScriptCase script_cases[] = {
    // Losing paths: each chapter lost the way its story says it can be.
    {"lose-chapter1-deadline", ""},
    {"lose-chapter1-lucas-doubt", ""},
    {"lose-chapter3-sweep", ""},
    {"lose-chapter4-caught-twice", ""},
    {"lose-chapter5-noise", ""},
    // Achievements.
    {"ach-chapter1-path", ""},
    {"ach-chapter1-unseen", ""},
    {"ach-chapter1-venn", ""},
    {"ach-chapter1-letter-word-printer", ""},
    {"ach-chapter3-path", ""},
    {"ach-chapter3-virou", ""},
    {"ach-chapter3-three-echoes", ""},
    {"ach-chapter4-path", ""},
    {"ach-chapter4-press", ""},
    {"ach-chapter4-wait", ""},
    {"ach-chapter5-endings", ""},
    {"ach-chapter5-lucas-aliado", ""},
    {"ach-chapter5-silence", ""},
    {"ach-legacy-note", ""},
};

void PrintTo(const ScriptCase& script, std::ostream* out) { *out << script.name; }

std::string language_tag(Language language) { return language == Language::en ? "en" : "pt"; }

story::StoryHandle built_in(std::string_view id, Language language) {
  auto loaded = story::load_story(id, language);
  EXPECT_TRUE(loaded.ok()) << id << ": " << (loaded.ok() ? "" : loaded.error().message());
  return loaded.ok() ? loaded.value() : nullptr;
}

// The main chapters whose documents exist, in chain order.
std::vector<std::string_view> built_in_chapters() {
  std::vector<std::string_view> out;
  for (const auto id : story::story_ids) {
    if (id.substr(0, 7) == "chapter" && story::story_document(id, Language::en)) out.push_back(id);
  }
  return out;
}

std::string phase_name(engine::Phase phase) {
  constexpr std::string_view names[] = {"prologue", "playing", "choosing", "won", "lost"};
  return std::string(names[static_cast<std::size_t>(phase)]);
}

// One player's campaign across the games of a script.
class Player {
 public:
  explicit Player(Language language) : language_(language) {}

  // A new game of the chapter. Marks: `inherit` takes the last chapter won
  // (or the legacy for chapter1); `extra` is added on top.
  void play(std::string_view chapter, bool inherit, const story::Marks& extra = {}) {
    story::Marks marks;
    if (inherit && chapter == "chapter1") marks = campaign_.legacy.value_or(story::Marks{});
    else if (inherit) marks = result_before(chapter);
    for (const auto& [name, value] : extra) marks[name] = value;
    auto story = built_in(chapter, language_);
    ASSERT_TRUE(story);
    game_ = engine::make_game_state(story, std::string(chapter), language_, std::move(marks));
    recorded_ = false;
    transcript_ = "== " + std::string(chapter) + "\n";
    take(engine::start_chapter(*game_));
  }

  void type(std::string_view line) {
    ASSERT_TRUE(game_) << "a line before any play: " << line;
    transcript_ += "> " + std::string(line) + "\n";
    take(engine::submit_line(*game_, line));
    transcript_ += "@ " + std::to_string(game_->clock / 60) + ":" + std::to_string(game_->clock % 60) + " " +
                   phase_name(game_->phase) + "\n";
    if (game_->phase == engine::Phase::won && !recorded_) {
      const auto facts = save::game_facts(*game_);
      save::record_legacy(campaign_, facts, finish_time);
      save::add_achievements(campaign_, save::evaluate_achievements(campaign_, &facts), finish_time);
      recorded_ = true;
    }
  }

  void type_main_path() {
    ASSERT_TRUE(game_ && game_->story->main_path) << "no mainPath";
    for (const auto& line : *game_->story->main_path) type(line);
  }

  engine::Phase phase() const { return game_ ? game_->phase : engine::Phase::prologue; }
  const engine::GameState& game() const { return *game_; }

  std::set<std::string> earned() const {
    std::set<std::string> out;
    for (const auto& [id, time] : campaign_.achievements) out.insert(id);
    if (game_) {
      const auto facts = save::game_facts(*game_);
      for (auto& id : save::evaluate_achievements(campaign_, &facts)) out.insert(id);
    }
    return out;
  }

  // The last lines the game printed, for failure messages.
  std::string tail() const {
    const auto cut = transcript_.size() > 4000 ? transcript_.size() - 4000 : 0;
    return transcript_.substr(cut);
  }

 private:
  // The result of the nearest earlier chapter that has a document (the
  // chain's missing chapters are passed over), when it was won.
  story::Marks result_before(std::string_view chapter) const {
    std::optional<std::string_view> before;
    for (const auto id : built_in_chapters()) {
      if (id == chapter) break;
      before = id;
    }
    if (!before) return {};
    const auto it = campaign_.completed.find(std::string(*before));
    return it == campaign_.completed.end() ? story::Marks{} : it->second.marks;
  }

  void take(const engine::Lines& lines) {
    for (const auto& line : lines) {
      if (const auto* text = std::get_if<engine::TextLine>(&line)) transcript_ += text->text + "\n";
    }
  }

  Language language_;
  save::Campaign campaign_;
  std::optional<engine::GameState> game_;
  bool recorded_ = false;
  std::string transcript_;
};


// ---- the documents ----------------------------------------------------------

class ContentDocument : public ::testing::TestWithParam<std::tuple<std::string_view, Language>> {};

TEST_P(ContentDocument, LoadsLintsCleanAndMatchesItsOtherLanguage) {
  const auto [id, language] = GetParam();
  const auto story = built_in(id, language);
  ASSERT_TRUE(story);
  const auto context = story::built_in_context(story::built_in_stories(), id, language);
  for (const auto& finding : story::lint_story(*story, context)) ADD_FAILURE() << finding.path << ": " << finding.message;
  if (language == Language::en) {
    const auto other = built_in(id, Language::pt_br);
    ASSERT_TRUE(other);
    for (const auto& difference : story::compare_versions(*other, *story)) {
      ADD_FAILURE() << difference.path << ": " << difference.what;
    }
  }
  ASSERT_TRUE(story->main_path) << "no mainPath";
}

// The mainPath wins from a fresh game with nothing inherited, and after the
// earlier chapters' mainPaths with the marks they leave.
TEST_P(ContentDocument, MainPathWinsWithAndWithoutTheEarlierChapters) {
  const auto [id, language] = GetParam();
  for (const bool chained : {false, true}) {
    SCOPED_TRACE(chained ? "after the earlier chapters' winning lines" : "no inherited marks");
    Player player(language);
    if (chained) {
      for (const auto earlier : built_in_chapters()) {
        if (earlier == id) break;
        player.play(earlier, true);
        player.type_main_path();
        ASSERT_EQ(phase_name(player.phase()), "won") << earlier << " on the way\n" << player.tail();
      }
    }
    player.play(id, chained);
    player.type_main_path();
    EXPECT_EQ(phase_name(player.phase()), "won") << player.tail();
  }
}

std::string document_name(const ::testing::TestParamInfo<std::tuple<std::string_view, Language>>& info) {
  return std::string(std::get<0>(info.param)) + "_" + language_tag(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ContentDocument,
                         ::testing::Combine(::testing::ValuesIn(built_in_chapters()),
                                            ::testing::ValuesIn(story::languages)),
                         document_name);

// ---- scripted plays -----------------------------------------------------------

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

void run_script(std::string_view name, Language language) {
  const std::string path = std::string(HV_FIXTURES) + "/content/" + std::string(name) + ".txt";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  Player player(language);
  std::size_t number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    SCOPED_TRACE(path + ":" + std::to_string(number));
    if (line.empty() || line[0] == '#') continue;
    if (line.size() > 3 && line[2] == ':' && (line.substr(0, 2) == "en" || line.substr(0, 2) == "pt")) {
      if (line.substr(0, 2) != language_tag(language)) continue;
      line = line.substr(line.find_first_not_of(' ', 3));
    }
    const auto words = words_of(line);
    if (words.empty()) continue;
    if (words[0] == "play") {
      ASSERT_GE(words.size(), 2u);
      bool inherit = true;
      story::Marks extra;
      for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "fresh") inherit = false;
        else if (const auto eq = words[i].find('='); eq != std::string::npos) {
          extra[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        }
      }
      player.play(words[1], inherit, extra);
    } else if (words[0] == "main" && words.size() == 1) {
      player.type_main_path();
    } else if ((words[0] == "won" || words[0] == "lost") && words.size() == 1) {
      ASSERT_EQ(phase_name(player.phase()), words[0]) << player.tail();
    } else if (words[0] == "earned" && words.size() == 2) {
      const auto earned = player.earned();
      ASSERT_TRUE(earned.count(words[1])) << words[1] << " not earned\n" << player.tail();
    } else if (words[0] == "marked" && words.size() == 2 && words[1].find('=') != std::string::npos) {
      const auto eq = words[1].find('=');
      const auto& marks = player.game().marks;
      const auto it = marks.find(words[1].substr(0, eq));
      ASSERT_EQ(it == marks.end() ? "(unset)" : it->second, words[1].substr(eq + 1)) << words[1] << "\n" << player.tail();
    } else {
      player.type(line);
    }
    if (::testing::Test::HasFatalFailure()) return;
  }
}

class ContentScript : public ::testing::TestWithParam<std::tuple<ScriptCase, Language>> {};

TEST_P(ContentScript, Plays) {
  const auto [script, language] = GetParam();
  if (!script.not_yet.empty()) GTEST_SKIP() << "not yet playable: " << script.not_yet;
  run_script(script.name, language);
}

std::string script_name(const ::testing::TestParamInfo<std::tuple<ScriptCase, Language>>& info) {
  std::string name(std::get<0>(info.param).name);
  for (auto& c : name) {
    if (c == '-') c = '_';
  }
  return name + "_" + language_tag(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ContentScript,
                         ::testing::Combine(::testing::ValuesIn(script_cases), ::testing::ValuesIn(story::languages)),
                         script_name);

}  // namespace
