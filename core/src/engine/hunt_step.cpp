// The hunter's schedule: at set minutes he moves, changes passwords and shuts
// machines; a machine shut under Ruri throws her back to the start host,
// unless SENTINEL covers for her once.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"
#include "world/hunt.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

// One known name from the list is enough to save the host. A missing or empty list never saves it.
bool kept_by_knowledge(const GameState& state, const story::HuntStep& step) {
  if (!step.unless) return false;
  const auto known = known_names(state);
  return std::any_of(step.unless->begin(), step.unless->end(), [&](const auto& name) { return known.count(name) > 0; });
}

// Forgiveness covers only the host the player stands on, and only while hunt_forgiven is unset.
// After that, any one of the mark conditions is enough.
bool forgiven_now(const GameState& state, const story::HuntData& hunt, std::string_view node) {
  if (node != state.current_host || state.hunt_forgiven || !hunt.forgive_if) return false;
  return std::any_of(hunt.forgive_if->begin(), hunt.forgive_if->end(),
                     [&](const auto& condition) { return marks_match(state.marks, condition); });
}

// What a step does to its host: kept, forgiven, or shut.
void hit_host(GameState& state, const story::HuntData& hunt, const story::HuntStep& step, Lines& out) {
  const std::string node = *step.node;
  const std::string label = node_label(state, node).value_or(node);
  // Knowledge is tested before forgiveness, so a host that is kept anyway does not use up the
  // single pardon.
  if (kept_by_knowledge(state, step)) {
    out.push_back(emit_line(state, key::hunt_kept, LineStyle::ok, {label}));
    return;
  }
  if (forgiven_now(state, hunt, node)) {
    state.hunt_forgiven = true;
    append(out, run_beats(state, hunt.forgiven));
    return;
  }
  state.closed_hosts.insert(node);
  if (auto it = state.hosts.find(node); it != state.hosts.end()) it->second.owned = false;
  out.push_back(emit_line(state, key::hunt_closed, LineStyle::err, {label}));
  // Everything below concerns a player standing on the closed host. The caught beats run before
  // pushed_back, while current_host still names that host.
  if (node != state.current_host) return;
  out.push_back(GlitchLine{0.8});
  out.push_back(HapticLine{HapticKind::heavy});
  append(out, run_beats(state, hunt.caught));
  append(out, pushed_back(state));
  // The handshake was with the host that is gone.
  append(out, drop_handshake(state));
}

}  // namespace

Lines hunt_tick(GameState& state) {
  Lines out;
  if (state.phase != Phase::playing || !state.story->hunt) return out;
  const auto& hunt = *state.story->hunt;
  const auto steps = world::active_hunt_steps(state);
  // One call can carry out several steps after a jump of the clock. With a shift of 20, steps at
  // 100 and 130 are due at 120 and 150, so both run at clock 150. The phase is tested again each
  // round because a step's beats may have changed it.
  while (static_cast<std::size_t>(std::max<std::int64_t>(state.hunt_progress, 0)) < steps.size() &&
         state.phase == Phase::playing) {
    const story::HuntStep& step = *steps[static_cast<std::size_t>(state.hunt_progress)];
    // The first step not yet due stops the loop, so steps run strictly in list order and a late
    // one holds back those behind it.
    if (state.clock < saturating_add(step.at, state.hunt_shift)) break;
    // Progress moves on before the beats run, so this step is already counted when they do.
    state.hunt_progress = saturating_add(state.hunt_progress, 1);
    out.push_back(HapticLine{HapticKind::warning});
    out.push_back(emit_line(state, key::hunt_now, LineStyle::hl, {hunt.who, step.status}));
    append(out, run_beats(state, step.beats));
    // Checked after the beats, so a host they have just closed is not hit a second time. Steps
    // without a known host only show their status and beats.
    if (step.node && state.hosts.count(*step.node) && !state.closed_hosts.count(*step.node)) {
      hit_host(state, hunt, step, out);
    }
  }
  return out;
}

}  // namespace hv::engine
