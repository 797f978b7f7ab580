/*
 * Copies what the saves layer needs out of the live engine state into one plain value. The save
 * inside it is built over the full history; cutting it back to the checkpoint is left to users of
 * the recorded line count.
 */
#include "save/engine_facts.hpp"

#include "engine/saved_game.hpp"
#include "engine/state_views.hpp"
#include "engine/story_queries.hpp"

namespace hv::save {
namespace {

// The abilities a chapter result records.
constexpr std::string_view skills[] = {"hidden", "mimic", "vision", "hearing", "echoes"};

std::vector<StoryFile> story_files(const story::StoryData& story) {
  std::vector<StoryFile> out;
  for (const auto& node : story.nodes) {
    for (const auto& file : node.files) out.push_back({node.ip, file.name, file.hidden.value_or(false)});
  }
  return out;
}

}  // namespace

GameFacts game_facts(const engine::GameState& state) {
  // The story pointer is dereferenced unchecked, so the state must already have its story.
  const story::StoryData& story = *state.story;
  GameFacts facts;
  facts.save = engine::build_save(state, state.history);
  // The cast carries the number over, so both phase enums must keep the same numbering.
  facts.phase = static_cast<GamePhase>(state.phase);
  facts.marks = state.marks;
  for (std::string_view skill : skills) {
    // Level 0 is left out, so a skill missing from the map means it was not gained.
    if (const auto level = engine::current_skill_level(state, skill); level != 0) {
      facts.skill_levels.emplace(std::string(skill), level);
    }
  }
  if (state.checkpoint) facts.checkpoint = GameCheckpoint{state.checkpoint->count, state.checkpoint_clock};
  facts.deadline = story.deadline;
  facts.stop_at = story.stop_at;
  facts.night_shift = engine::has_networks(story);
  facts.hints_used = state.hints_used;
  for (auto& key : engine::files_read(state)) facts.files_read.insert(std::move(key));
  facts.story_files = story_files(story);
  const auto known = engine::known_names(state);
  facts.known_names.insert(known.begin(), known.end());
  return facts;
}

}  // namespace hv::save
