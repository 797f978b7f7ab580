#pragma once

// The facts the saves layer reads of a running game, taken from the engine's
// state after every command.

#include "engine/game_state.hpp"
#include "save/game_facts.hpp"

namespace hv::save {

GameFacts game_facts(const engine::GameState& state);

}  // namespace hv::save
