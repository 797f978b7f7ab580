#pragma once

// Leaving through the sweep's channel: linking to the exit host while the
// sweep walks the places. The channel runs from one host only and carries a
// limited load; an echo named as the sacrifice stays behind.

#include "engine/executor.hpp"
#include "engine/game_state.hpp"

namespace hv::world {

// The link command's answer when the typed target is the sweep's exit.
engine::CommandReply sweep_crossing(engine::GameState& state, const story::SweepData& sweep);

}  // namespace hv::world
