#pragma once

#include <string>
#include <string_view>

#include "engine/game_state.hpp"

namespace hv::engine {

// Fills "{prazo}" and "{hora}" with the effective deadline and, in chapters
// with networks, "{nome}" with the name the marks have settled.
std::string fill_night_text(const GameState& state, std::string_view text);

}  // namespace hv::engine
