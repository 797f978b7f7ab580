#pragma once

// The two entry points of a running chapter: its first lines, and one typed
// line. Both return the output lines by value, finished: night-shift
// placeholders filled and, where the chapter has a protagonist, Ruri's lines
// made the protagonist's thoughts.

#include <cstddef>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// Typed lines longer than this are cut (at a character boundary) before the
// game sees them: no command is this long, and the history is the save.
inline constexpr std::size_t max_line_bytes = 4096;

Lines start_chapter(GameState& state);
Lines submit_line(GameState& state, std::string_view line);

// The epigraph, title and intro of the chapter.
Lines chapter_opening(GameState& state);
// Prologue question n: its ask beats, then its answers numbered from 1.
Lines prologue_question(GameState& state, std::size_t n);
// The line processor's answer to a line typed during the prologue.
Lines prologue_answer(GameState& state, std::string_view line);

OutputLine finish_line(const GameState& state, OutputLine line);

}  // namespace hv::engine
