#pragma once

// How the text console writes the engine's answer: a text line as
// "<style>| <text>" (continuation lines indented to the text), every other
// item as one bracketed line, and the status line after every turn.

#include <string>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::console {

std::string format_line(const engine::OutputLine& line);
std::string status_line(const engine::GameState& state);

}  // namespace hv::console
