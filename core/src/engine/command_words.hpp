#pragma once

// Which command words a chapter offers (its help listing, its buttons and the
// completion of help), and the candidates that Tab offers after a command.

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"

namespace hv::engine {

bool command_available(const story::StoryData& story, std::string_view word);
std::vector<std::string_view> available_commands(const story::StoryData& story);

// The words that may follow the command, unfiltered, in a fixed order.
std::vector<std::string> complete_line(const GameState& state, std::string_view word);

}  // namespace hv::engine
