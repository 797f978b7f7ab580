/*
 * Resets SENTINEL's attention, then either leaves the endings open to choose or plays the unseen
 * one through to its report.
 */
#include "world/ending_stand_in.hpp"

#include "engine/beat_runner.hpp"
#include "engine/ending.hpp"

namespace hv::engine {

Lines begin_ending(GameState& state) {
  state.attention_on = false;
  state.attention = 0;
  const auto& ending = state.story->ending;
  if (state.sentinel_seen || !ending.unseen) {
    state.phase = Phase::choosing;
    return run_beats(state, ending.beats);
  }
  state.phase = Phase::won;
  Lines out = run_beats(state, ending.unseen);
  // A persona without lines of its own falls back to marina's; with neither, the report follows
  // directly.
  auto after = ending.after.find(state.persona.value_or("marina"));
  if (after == ending.after.end()) after = ending.after.find("marina");
  if (after != ending.after.end()) append(out, run_beats(state, after->second));
  append(out, ending_report(state));
  return out;
}

}  // namespace hv::engine
