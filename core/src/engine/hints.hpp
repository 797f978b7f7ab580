#pragma once

// Ruri thinking aloud about the next step: the story's hints in order of
// priority, the first whose conditions hold; their price in game time; the
// budget the player's settings allow; and the nudge after turns in circles.

#include <optional>
#include <string>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

bool hint_applies(const GameState& state, const story::HintData& hint);
// The position of the first hint that applies now.
std::optional<std::size_t> first_applicable_hint(const GameState& state);
// The hint's commands to try, without those already done here.
std::optional<std::string> hint_try_text(const GameState& state, const story::HintData& hint);
// The `hint` word: the advice, or why there is none; costs ten minutes when
// given.
Lines give_hint(GameState& state);
// The two lines of a due nudge, or none when no hint is left or applies.
Lines nudge_lines(const GameState& state);

}  // namespace hv::engine
