#pragma once

// Opening the ending when the final host is taken. It lives here until the
// ending flow's own files carry it.

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// Taking a gateway host: the choices open, or, when SENTINEL never woke and
// the ending has lines for that, the chapter is won at once.
Lines begin_ending(GameState& state);

}  // namespace hv::engine
