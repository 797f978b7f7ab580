// Stand-ins for the entries of neighbouring families until their own files
// take over: the ending and the space count follow their rules; the sweep's
// exit and the inspection of a file answer that nothing is there.

#include "world/other_families.hpp"

#include "engine/beat_runner.hpp"
#include "engine/ending.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"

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
  auto after = ending.after.find(state.persona.value_or("marina"));
  if (after == ending.after.end()) after = ending.after.find("marina");
  if (after != ending.after.end()) append(out, run_beats(state, after->second));
  append(out, ending_report(state));
  return out;
}

}  // namespace hv::engine

namespace hv::world {

std::int64_t echo_weight(const GameState& state, const story::EchoData& echo) {
  if (echo.free && engine::marks_match(state.marks, echo.free)) return 0;
  if (echo.lighter && engine::marks_match(state.marks, echo.lighter->marks)) return echo.lighter->size;
  return echo.size;
}

std::int64_t space_used(const GameState& state) {
  std::int64_t used = static_cast<std::int64_t>(state.memories.size());
  for (const auto* echo : engine::carried_echoes(state)) used += echo_weight(state, *echo);
  return used;
}

engine::CommandReply sweep_crossing(GameState& state, const story::SweepData&) {
  return engine::unknown_command_line(state, "link");
}

engine::CommandReply inspect_file_command(GameState& state, std::string_view name, std::size_t, bool) {
  return engine::single_line_reply(engine::emit_text(state, engine::key::read_not_found, {name}));
}

}  // namespace hv::world
