#pragma once

// The end of a chapter that needs no ending choice: the outcome marks later
// chapters read, then the ending report.

#include <cstdint>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// Held memories whose file is a proof, each memory counted once.
std::int64_t count_proofs(const GameState& state);

// The inherited proofs plus those held now.
std::int64_t proofs_total(const GameState& state);

// Wins the chapter with the outcome: "destino", "provas", "lucas",
// "ruri.user" and "isca" are set (outside the night shift), then the report.
Lines finish_with_outcome(GameState& state, std::string_view outcome);

}  // namespace hv::engine
