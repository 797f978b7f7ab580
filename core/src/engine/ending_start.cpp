// How a chapter's ending begins: the typed or forced wait, taking the gateway,
// and the end that comes without a choice.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/chapter_outcome.hpp"
#include "engine/ending.hpp"
#include "engine/executor.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"

namespace hv::engine {
namespace {

// The closing beats told for the persona, or for "marina" when it has none.
const std::vector<story::Beat>* after_beats(const GameState& state) {
  const auto& after = state.story->ending.after;
  auto it = after.find(state.persona.value_or("marina"));
  if (it == after.end()) it = after.find("marina");
  return it == after.end() ? nullptr : &it->second;
}

}  // namespace

Lines wait_command(GameState& state, bool typed) {
  if (typed) state.marks["c5.wait"] = std::to_string(state.clock);
  if (const auto stop = state.story->stop_at) state.clock = std::max(state.clock, *stop);
  Lines fades = fade_tick(state);
  state.marks["provas"] = std::to_string(proofs_total(state));
  state.attention_on = false;
  state.attention = 0;
  state.phase = Phase::choosing;
  state.ending_mark = state.history.size();
  Lines out{TextLine{"› " + emit_text(state, typed ? key::wait_ok : key::wait_forced), LineStyle::ruri}};
  append(out, std::move(fades));
  append(out, run_beats(state, state.story->ending.beats));
  if (state.phase == Phase::choosing && available_choices(state).empty()) {
    // An ending with nothing to choose would hold the player in the choosing
    // phase for good: waiting lets the time run out instead, and the chapter
    // ends as its deadline ends it.
    state.clock = std::max(state.clock, effective_deadline(state));
    append(out, run_beats(state, state.story->deadline_beats));
    append(out, finish_with_outcome(state, "nenhum"));
    return out;
  }
  out.push_back(TextLine{reply_prompt(state), LineStyle::sys});
  return out;
}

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
  if (const auto* after = after_beats(state)) append(out, run_beats(state, *after));
  append(out, ending_report(state));
  return out;
}

CommandReply wait_arm(CommandContext& ctx) {
  if (ctx.state.story->deadline_ends.value_or(false)) return {wait_command(ctx.state, true), false};
  return {{TextLine{"› " + emit_text(ctx.state, key::wait_never), LineStyle::ruri}}, false};
}

}  // namespace hv::engine
