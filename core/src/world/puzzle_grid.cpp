// The grid puzzle (tap a tile: it and its four neighbours flip) and the
// sharing of a finished puzzle's result.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/puzzle.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::CommandReply;
using engine::emit_line;
using engine::GameState;
using engine::LineStyle;
using engine::PuzzleState;
using engine::PuzzleStatus;
using engine::TextLine;

// Plays the tile puzzle and hands out the result of a finished puzzle of either kind. tap_puzzle
// reads the typed cell, flips it with its neighbours on a copy of the state, compares the grid
// with the target, draws it and saves, and only then runs the solving beats. share_puzzle picks a
// finished puzzle within reach that has not been shared yet and marks it so that it is not offered
// twice. Cells count from zero inside the code, while players see a letter and a row number
// starting at 1.
struct Cell {
  std::size_t row = 0;
  std::size_t column = 0;
};

std::string column_letter(std::size_t column) {
  // Column 0 is "a" and column 1 is "b"; from column 25 on the letter stays "z", so the result is
  // a lower-case letter for every index.
  return std::string(1, static_cast<char>('a' + std::min<std::size_t>(column, 25)));
}

// The first row's width stands for the whole grid, so grids are expected to be rectangular.
std::size_t columns_of(const Grid& grid) { return grid.empty() ? 0 : grid.front().size(); }

std::string last_cell_name(const Grid& grid) {
  const std::size_t columns = columns_of(grid);
  // The guards keep an empty grid from wrapping below zero: it gives "a1", while a grid of five by
  // five gives "e5".
  return column_letter(columns == 0 ? 0 : columns - 1) + std::to_string(std::max<std::size_t>(grid.size(), 1));
}

// "b3", "B 3", "3b" and "b-3" all name column b, row 3: one letter, the
// digits in order, anything else that is neither ignored.
std::optional<Cell> read_cell(std::string_view typed, const Grid& grid) {
  std::size_t letters = 0;
  std::optional<char32_t> letter;
  std::size_t digits = 0;
  std::size_t row = 0;
  for (const char32_t c : engine::code_points(engine::lower_case(typed))) {
    if (engine::char_is_white_space(c)) continue;
    if (engine::char_is_alphabetic(c)) {
      // Further letters are only counted, which is enough for the check after the loop to refuse
      // input such as "ab3".
      if (letters++ == 0) letter = c;
    } else if (engine::char_is_numeric(c)) {
      // Numeric characters outside 0 to 9 are refused, because subtracting '0' gives the right
      // value only for those ten.
      if (c < '0' || c > '9') return std::nullopt;
      ++digits;
      // Anything past the grid is out of range anyway; stop growing there.
      row = std::min<std::size_t>(row * 10 + static_cast<std::size_t>(c - '0'), grid.size() + 1);
    }
  }
  if (letters != 1 || digits == 0 || !letter || *letter < 'a' || *letter > 'z') return std::nullopt;
  const auto column = static_cast<std::size_t>(*letter - 'a');
  // "b3" becomes row index 2 and column index 1. On a grid of five rows, "b12" reaches 12, is
  // capped at 6 and is refused here, as is row 0.
  if (column >= columns_of(grid) || row < 1 || row > grid.size()) return std::nullopt;
  return Cell{row - 1, column};
}

// Signed positions let the caller step off the top or left edge: a neighbour at row -1 is dropped
// rather than wrapping to a huge index.
void flip(Grid& grid, std::ptrdiff_t row, std::ptrdiff_t column) {
  if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= grid.size()) return;
  auto& cells = grid[static_cast<std::size_t>(row)];
  if (static_cast<std::size_t>(column) >= cells.size()) return;
  cells[static_cast<std::size_t>(column)] = !cells[static_cast<std::size_t>(column)];
}

// A corner tap changes three tiles, an edge tap four and an inner tap five, given a grid of at
// least three by three. Tapping the same tile twice restores the grid.
void tap_cell(Grid& grid, Cell cell) {
  const auto r = static_cast<std::ptrdiff_t>(cell.row);
  const auto c = static_cast<std::ptrdiff_t>(cell.column);
  flip(grid, r, c);
  flip(grid, r - 1, c);
  flip(grid, r + 1, c);
  flip(grid, r, c - 1);
  flip(grid, r, c + 1);
}

Grid target_of(const story::PuzzleData& puzzle, const Grid& grid) {
  // Grids compare equal only when their shapes match as well, so a goal must have the same rows
  // and widths as the start. Without a goal the target is the same shape with every tile unlit.
  if (puzzle.goal) return parse_grid_rows(*puzzle.goal);
  Grid dark;
  for (const auto& row : grid) dark.emplace_back(row.size(), false);
  return dark;
}

const story::PuzzleData* shareable_puzzle(const GameState& state) {
  if (!state.story->puzzles) return nullptr;
  for (const auto& puzzle : *state.story->puzzles) {
    if (!puzzle.on_share || !puzzle_visible(state, puzzle)) continue;
    auto it = state.puzzles.find(puzzle.id);
    // A failed puzzle can be shared as well as a solved one; only open, unplayed or already shared
    // ones are passed over.
    if (it == state.puzzles.end() || it->second.status == PuzzleStatus::open || it->second.shared) continue;
    return &puzzle;
  }
  return nullptr;
}

}  // namespace

Grid parse_grid_rows(const std::vector<std::string>& rows) {
  Grid grid;
  for (const auto& text : rows) {
    std::vector<bool> row;
    // Reading by character rather than by byte gives one tile per visible sign: "#.#" is lit,
    // unlit, lit.
    for (const char32_t c : engine::code_points(text)) row.push_back(c == '#');
    grid.push_back(std::move(row));
  }
  return grid;
}

engine::Lines puzzle_detail_lines(const GameState& state, const story::PuzzleData& puzzle, const Grid& grid) {
  engine::Lines out;
  std::string header = "  ";
  // Two blanks plus the blank before each letter match the three-wide row number below, so the
  // letters stand above their tiles.
  for (std::size_t c = 0; c < columns_of(grid); ++c) header += " " + column_letter(c);
  if (columns_of(grid) == 0) header += " ";
  out.push_back(TextLine{header, LineStyle::plain});
  std::vector<std::string> lit;
  for (std::size_t r = 0; r < grid.size(); ++r) {
    std::string line = engine::pad_right(std::to_string(r + 1), 3);
    for (std::size_t c = 0; c < grid[r].size(); ++c) {
      line += std::string(c == 0 ? "" : " ") + (grid[r][c] ? "■" : "·");
      if (grid[r][c]) lit.push_back(column_letter(c) + std::to_string(r + 1));
    }
    out.push_back(TextLine{std::move(line), LineStyle::plain});
  }
  const std::string label = puzzle.on_word ? *puzzle.on_word : engine::emit_text(state, key::puzzle_grid_on);
  out.push_back(TextLine{label + ": " + (lit.empty() ? engine::emit_text(state, key::none) : engine::join_texts(lit, ", ")), LineStyle::sys});
  return out;
}

CommandReply tap_puzzle(GameState& state, const story::PuzzleData& puzzle, std::string_view typed) {
  PuzzleState current = puzzle_state_or_fresh(state, puzzle);
  // An empty move only shows the grid: no tap is counted, nothing is saved and no noise is made.
  if (engine::trim_white_space(typed).empty()) return {puzzle_detail_lines(state, puzzle, current.cells), false};
  const auto cell = read_cell(typed, current.cells);
  if (!cell) {
    return {{emit_line(state, key::puzzle_grid_cell, LineStyle::err, {"a1", last_cell_name(current.cells)})}, false};
  }
  CommandReply reply{{}, true};
  if (current.guesses.empty() && current.taps == 0) reply.lines = engine::run_beats(state, puzzle.intro);
  tap_cell(current.cells, *cell);
  current.taps = engine::saturating_add(current.taps, 1);
  add_puzzle_noise(state, puzzle);
  const bool solved = current.cells == target_of(puzzle, current.cells);
  if (solved) current.status = PuzzleStatus::solved;
  // The count is copied out because saving moves current away, and the solved line still needs the
  // number. The grid is drawn before the save for the same reason.
  const std::int64_t taps = current.taps;
  engine::append(reply.lines, puzzle_detail_lines(state, puzzle, current.cells));
  save_puzzle_state(state, puzzle, std::move(current));
  if (solved) {
    reply.lines.push_back(emit_line(state, key::puzzle_grid_solved, LineStyle::ok, {std::to_string(taps)}));
    reply.lines.push_back(engine::HapticLine{engine::HapticKind::success});
    engine::append(reply.lines, engine::run_beats(state, puzzle.on_solve));
  }
  return reply;
}

CommandReply share_puzzle(GameState& state) {
  const auto* puzzle = shareable_puzzle(state);
  if (!puzzle) return engine::single_line_reply(engine::emit_text(state, key::puzzle_share_none));
  // shareable_puzzle has already found an entry for this id, so the index does not create one. The
  // flag is set before the beats run, and the next share goes on to another finished puzzle or
  // reports none.
  state.puzzles[puzzle->id].shared = true;
  return {engine::run_beats(state, puzzle->on_share), true};
}

}  // namespace hv::world
