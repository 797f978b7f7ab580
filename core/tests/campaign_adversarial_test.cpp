// Seeded streams of plausible and absurd lines played on every campaign
// fixture chapter and every built-in document: nothing crashes, the clock
// never runs back, the phase only moves forward, the state stays bounded, and
// a replay of the same lines gives the same answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "campaign_fixture.hpp"
#include "engine/command_tables.hpp"
#include "story/catalogue.hpp"

namespace {

using namespace hv::engine;

constexpr std::size_t lines_per_chapter = 250;

class LineMaker {
 public:
  LineMaker(const hv::story::StoryData& story, std::uint32_t seed) : random_(seed) {
    for (const auto word : suggestion_words()) words_.emplace_back(word);
    for (const auto& synonym : command_synonyms()) words_.emplace_back(synonym.synonym);
    for (const char* word : {"retry", "next", "ending", "credits", "restart", "ruri", "hint", "n", "y", "reply"}) {
      words_.emplace_back(word);
    }
    for (const auto& node : story.nodes) {
      arguments_.push_back(node.ip);
      arguments_.push_back(node.name);
      for (const auto& file : node.files) arguments_.push_back(file.name);
    }
    for (const auto& echo : story.echoes.value_or(std::vector<hv::story::EchoData>{})) arguments_.push_back(echo.id);
    for (const auto& puzzle : story.puzzles.value_or(std::vector<hv::story::PuzzleData>{})) {
      arguments_.push_back(puzzle.answer.value_or("b3"));
    }
    for (const auto& choice : story.ending.choices) arguments_.push_back(choice.id);
    for (const char* odd : {"", "-rf", "*", "../..", "ÁRVORE", "ção", "😀😀", "\t", "-1", "99999999999999999999", "b 3",
                            "a1", "{0}", "\xff\xfe", "  "}) {
      arguments_.emplace_back(odd);
    }
    arguments_.push_back(std::string(5000, 'x'));
  }

  std::string next() {
    std::string word = pick(words_);
    switch (below(6)) {
      case 0:
        word = word.substr(0, 1 + below(word.size()));
        break;
      case 1:
        for (char& c : word) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        break;
      default:
        break;
    }
    if (below(40) == 0) return "";
    std::string line = word;
    for (std::size_t n = below(3); n > 0; --n) line += " " + pick(arguments_);
    return line;
  }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  const std::string& pick(const std::vector<std::string>& from) { return from[below(from.size())]; }

  std::mt19937 random_;
  std::vector<std::string> words_;
  std::vector<std::string> arguments_;
};

bool legal_move(Phase from, Phase to) {
  if (from == to) return true;
  if (from == Phase::won || from == Phase::lost) return false;
  return static_cast<int>(to) > static_cast<int>(from);
}

std::vector<Lines> play_all(std::shared_ptr<const hv::story::StoryData> story, const std::vector<std::string>& lines,
                            const std::string& name) {
  GameState state = make_game_state(story, "fixture", Language::en, {});
  std::vector<Lines> out{start_chapter(state)};
  std::size_t files = 0;
  for (const auto& node : story->nodes) files += node.files.size();
  for (const auto& line : lines) {
    const std::int64_t clock = state.clock;
    const Phase phase = state.phase;
    out.push_back(submit_line(state, line));
    EXPECT_GE(state.clock, clock) << name << ": " << line;
    EXPECT_TRUE(legal_move(phase, state.phase)) << name << ": " << line;
    EXPECT_LE(state.memories.size(), files) << name;
    EXPECT_LE(state.carried.size(), story->echoes ? story->echoes->size() : 0) << name;
    EXPECT_LE(state.history.size(), lines.size()) << name;
    EXPECT_GE(state.attention, 0) << name;
    EXPECT_LE(state.attention, 100) << name;
  }
  return out;
}

void stress(std::shared_ptr<const hv::story::StoryData> story, const std::string& name) {
  LineMaker maker(*story, 20261231);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < lines_per_chapter; ++i) lines.push_back(maker.next());
  const auto first = play_all(story, lines, name);
  EXPECT_EQ(play_all(story, lines, name), first) << name;
}

TEST(Adversarial, FixtureChapters) {
  const auto folder = std::filesystem::path(HV_FIXTURES) / "campaign";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const auto name = std::filesystem::relative(entry.path(), folder).string();
    stress(hv::testing::campaign_story(name), name);
  }
}

TEST(Adversarial, BuiltInChapters) {
  for (const auto id : hv::story::story_ids) {
    for (const auto language : {Language::en, Language::pt_br}) {
      if (!hv::story::story_document(id, language)) continue;
      auto state = new_game_state(id, language, {});
      ASSERT_TRUE(state.ok()) << id;
      stress(state.value().story, std::string(id));
    }
  }
}

}  // namespace
