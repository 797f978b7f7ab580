#pragma once

// Fixture chapters of the campaign mechanisms, read from
// core/tests/fixtures/campaign and played line by line.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console_run.hpp"
#include "engine/chapter_start.hpp"
#include "engine/game_state.hpp"
#include "engine_fixture.hpp"

namespace hv::testing {

inline std::shared_ptr<const story::StoryData> campaign_story(const std::string& name) {
  std::ifstream file(std::string(HV_FIXTURES) + "/campaign/" + name);
  std::stringstream text;
  text << file.rdbuf();
  auto story = story::read_story(text.str());
  EXPECT_TRUE(story.ok()) << name << ": " << (story.ok() ? "" : story.error().text());
  return std::make_shared<const story::StoryData>(story.ok() ? std::move(story.value()) : story::StoryData{});
}

// A started game of a fixture chapter.
struct Play {
  engine::GameState state;

  explicit Play(const std::string& name, story::Marks marks = {})
      : state(engine::make_game_state(campaign_story(name), "fixture", story::Language::en, std::move(marks))) {
    engine::start_chapter(state);
  }

  engine::Lines line(std::string_view typed) { return engine::submit_line(state, typed); }

  // Plays every line, keeping only the answer of the last.
  engine::Lines lines(std::initializer_list<std::string_view> typed) {
    engine::Lines last;
    for (const auto entry : typed) last = line(entry);
    return last;
  }
};

// What a refusal must leave alone: time, position, what is held and known.
inline std::string world_print(const engine::GameState& state) {
  std::string out = std::to_string(state.clock) + "|" + state.current_host + "|" +
                    std::to_string(static_cast<int>(state.phase)) + "|";
  for (const auto& memory : state.memories) out += memory.key + ",";
  out += "|";
  for (const auto& id : state.carried) out += id + ",";
  out += "|";
  for (const auto& [name, value] : state.marks) out += name + "=" + value + ",";
  out += "|" + std::to_string(state.learned.size()) + "|" + std::to_string(state.puzzles.size());
  for (const auto& [id, puzzle] : state.puzzles) {
    out += id + ":" + std::to_string(puzzle.guesses.size()) + "/" + std::to_string(puzzle.taps) + "/" +
           std::to_string(static_cast<int>(puzzle.status)) + (puzzle.shared ? "s" : "");
  }
  for (const auto& [id, thread] : state.threads) out += id + ":" + std::to_string(static_cast<int>(thread));
  return out;
}

// The text console's output for a fixture chapter played with a script.
inline std::string console(const std::string& document, const std::string& script) {
  return run_console("--lang en --chapter fixture --document " + std::string(HV_FIXTURES) + "/campaign/" + document +
                     " --script " + quoted(script))
      .out;
}

}  // namespace hv::testing
