/*
 * Decides whether the player can leave through the sweep's exit, and ends the chapter as won if
 * so. The current host must link to the exit, and the carried load, less any sacrifice, must fit
 * the capacity. Both refusals come before this code changes the host, the phase or what is
 * carried. A successful crossing updates the state first, then runs the escape beats and appends
 * the ending report.
 */
#include "world/sweep_crossing.hpp"

#include <algorithm>
#include <optional>

#include "engine/beat_runner.hpp"
#include "engine/chapter_outcome.hpp"
#include "engine/ending.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/archive.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::LineStyle;

struct Load {
  std::int64_t weight = 0;
  // The echo left behind to make the rest fit.
  const story::EchoData* sacrifice = nullptr;
};

const story::EchoData* carried_sacrifice(const GameState& state, const story::SweepData& sweep) {
  if (!sweep.sacrifice) return nullptr;
  for (const auto* echo : engine::carried_echoes(state)) {
    if (echo->id == *sweep.sacrifice) return echo;
  }
  return nullptr;
}

// A carried sacrifice is always left behind when the rest fits, even when
// everything would fit with it.
Load crossing_load(const GameState& state, const story::SweepData& sweep) {
  const std::int64_t used = space_used(state);
  // The used space is reduced by the sacrifice's weight: 12 used with a sacrifice of 4 makes a
  // load of 8.
  if (const auto* echo = carried_sacrifice(state, sweep)) return {used - echo_weight(state, *echo), echo};
  return {used, nullptr};
}

bool channel_here(const GameState& state, const story::SweepData& sweep) {
  const auto* node = engine::host_node(state, state.current_host);
  return node && std::find(node->links.begin(), node->links.end(), sweep.exit) != node->links.end();
}

}  // namespace

engine::CommandReply sweep_crossing(GameState& state, const story::SweepData& sweep) {
  if (!channel_here(state, sweep)) {
    return {{engine::emit_line(state, key::sweep_not_here, LineStyle::sys)}, false};
  }
  const Load load = crossing_load(state, sweep);
  // A load equal to the capacity passes, so 8 crosses a channel of 8 and 9 does not.
  if (load.weight > sweep.capacity) {
    engine::CommandReply reply{engine::run_beats(state, sweep.too_heavy), false};
    reply.lines.push_back(engine::emit_line(state, key::sweep_capacity, LineStyle::sys,
                                            {std::to_string(load.weight), std::to_string(sweep.capacity)}));
    return reply;
  }
  // The sacrifice goes only now, after the load was accepted; a refused crossing leaves it with
  // the player. The carried list holds ids, so the echo pointer can still be read below.
  if (load.sacrifice) std::erase(state.carried, load.sacrifice->id);
  state.marks["sacrificio"] = load.sacrifice ? load.sacrifice->id : "nenhum";
  state.current_host = sweep.exit;
  state.phase = engine::Phase::won;
  state.marks["provas"] = std::to_string(engine::proofs_total(state));
  // Written after the sacrifice was removed, so the list names only the echoes that crossed. With
  // nothing carried the mark is not written here.
  if (!state.carried.empty()) state.marks["ecos"] = engine::join_texts(state.carried, ",");
  engine::CommandReply reply{engine::run_beats(state, sweep.escape), true};
  append(reply.lines, engine::ending_report(state));
  return reply;
}

}  // namespace hv::world
