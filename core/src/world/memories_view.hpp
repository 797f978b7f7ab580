#pragma once

#include <cstdint>

#include "engine/game_state.hpp"

namespace hv::engine {

// What a carried echo weighs now: nothing while its `free` marks hold, its
// lighter size while those marks hold, else its size.
std::int64_t echo_weight(const GameState& state, const story::EchoData& echo);

}  // namespace hv::engine
