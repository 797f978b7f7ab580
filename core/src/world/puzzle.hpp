#pragma once

// The small games hidden in people's lives: a word to guess and a grid of
// tiles to switch off. One handler serves `puzzles`, `guess`, `tap` and
// `share`; the puzzle a move acts on is the first open one of its kind within
// reach.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/executor.hpp"
#include "engine/game_state.hpp"

namespace hv::world {

using Grid = std::vector<std::vector<bool>>;

// The runtime state of a puzzle, or a fresh one when it has none yet.
engine::PuzzleState puzzle_state_or_fresh(const engine::GameState& state, const story::PuzzleData& puzzle);
void save_puzzle_state(engine::GameState& state, const story::PuzzleData& puzzle, engine::PuzzleState puzzle_state);

// Its knowledge is known and its marks hold.
bool puzzle_offered(const engine::GameState& state, const story::PuzzleData& puzzle);
// Offered, and playable on the current host.
bool puzzle_visible(const engine::GameState& state, const story::PuzzleData& puzzle);

// The name the player spelled earlier, one upper-case character per letter
// ("_" for a missing one), from the marks "nome.n" and "nome.1" ... "nome.n".
std::optional<std::vector<std::string>> name_from_marks(const story::Marks& marks);

struct GuessScore {
  std::int64_t in_place = 0;
  std::int64_t elsewhere = 0;
};
// Letters in their place, and letters of the answer found elsewhere, each
// answer letter counted once.
GuessScore score_guess(std::string_view guess, std::string_view answer);

// One row per text; "#" is lit, any other character unlit.
Grid parse_grid_rows(const std::vector<std::string>& rows);
// The view of a grid: column letters, numbered rows, and the lit cells.
engine::Lines puzzle_detail_lines(const engine::GameState& state, const story::PuzzleData& puzzle, const Grid& grid);

// A move's noise on the watched desktop while its owner is at the desk.
void add_puzzle_noise(engine::GameState& state, const story::PuzzleData& puzzle);

// The grid puzzle's move and the sharing of a finished puzzle.
engine::CommandReply tap_puzzle(engine::GameState& state, const story::PuzzleData& puzzle, std::string_view cell);
engine::CommandReply share_puzzle(engine::GameState& state);

engine::CommandReply puzzle_command(engine::CommandContext& ctx);

}  // namespace hv::world
