/*
 * Counts the proofs held in memory and closes a chapter by writing its result into the state's
 * marks just before the ending report is built from that state.
 */
#include "engine/chapter_outcome.hpp"

#include <algorithm>

#include "engine/ending.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"

namespace hv::engine {
namespace {

// Compares whole memory paths, so the node's ip and the file name must both match; a file with no
// proof flag counts as none.
bool proof_file(const story::StoryData& story, std::string_view path) {
  return std::any_of(story.nodes.begin(), story.nodes.end(), [&](const auto& node) {
    return std::any_of(node.files.begin(), node.files.end(), [&](const auto& file) {
      return file.proof.value_or(false) && memory_path(node.ip, file.name) == path;
    });
  });
}

}  // namespace

std::int64_t count_proofs(const GameState& state) {
  return std::count_if(state.memories.begin(), state.memories.end(),
                       [&](const auto& memory) { return proof_file(*state.story, memory.key); });
}

std::int64_t proofs_total(const GameState& state) {
  return saturating_add(mark_number(state.start_marks, "provas"), count_proofs(state));
}

Lines finish_with_outcome(GameState& state, std::string_view outcome) {
  state.phase = Phase::won;
  // The phase is already won here, but the marks stay as they were.
  if (has_networks(*state.story)) return ending_report(state);
  state.marks["destino"] = std::string(outcome);
  state.marks["provas"] = std::to_string(proofs_total(state));
  // Keeps a value set earlier; the neutral one only fills a gap.
  state.marks.try_emplace("lucas", "neutro");
  state.marks["ruri.user"] = known_names(state).count("user:ruri") ? "sim" : "nao";
  state.marks["isca"] = std::to_string(state.outcome_count);
  return ending_report(state);
}

}  // namespace hv::engine
