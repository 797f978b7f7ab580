#pragma once

// Ruri's presence: a small field of dots drawn in the terminal, and the line
// that names the moment.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// The names of the presence cues and the scene effects, in value order; the
// texts of a cue and a scene are keyed by "presence." and "scene." and them.
inline constexpr std::array<std::string_view, 7> presence_names = {"appears", "speaks", "opens",    "twin",
                                                                   "spreads", "fades",  "rekindles"};
inline constexpr std::array<std::string_view, 4> scene_names = {"zoomOut", "feedFlood", "twinColor", "empty"};

// How much Ruri has become: echoes known, story marks reached, memories held.
std::int64_t presence_weight(const GameState& state);

// With `picture`, the field of dots for the value; then the line naming it.
Lines presence_lines(const GameState& state, std::uint8_t value, bool picture);

// The special word `ruri`.
Lines ruri_word(const GameState& state);

}  // namespace hv::engine
