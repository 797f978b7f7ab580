#pragma once

// The saved game the engine fills from its command history: the whole game,
// and the moment before the ending choice to which `ending` returns.

#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.hpp"
#include "save/save_game.hpp"

namespace hv::engine {

// A save of this game holding the given command lines. The time it was saved
// at is the application's to fill in.
save::SaveGame build_save(const GameState& state, std::vector<std::string> commands);

// The save that returns to the ending choice; none before the ending began.
std::optional<save::SaveGame> ending_save(const GameState& state);

}  // namespace hv::engine
