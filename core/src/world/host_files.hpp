#pragma once

// The files of the simulated hosts as the shell sees them: finding one on the
// current host, its parts and reading levels, its lines, its stream, its mode
// and its meta line. Pure views of the story and the game state.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"

namespace hv::world {

using engine::GameState;

struct TextPart {
  std::string text;
  std::int64_t level = 1;
};

// The first file of the current host of that exact name that the player can
// see (hidden files only once the hidden-files switch is on).
const story::FileData* find_file_here(const GameState& state, std::string_view name);

std::vector<TextPart> file_text_parts(const story::FileData& file);
// The readable parts' lines, then the due stream lines.
std::vector<std::string> file_lines(const GameState& state, const story::FileData& file);
std::vector<std::string> due_stream_lines(const GameState& state, const story::FileData& file);

// The game clock plus the shift of the host's first network.
std::int64_t network_clock(const GameState& state, std::string_view host);

// "-rwxr-xr-x" for "755": the last three digits of the mode.
std::string mode_string(std::string_view mode);

// "<name> · owner: <owner> · <time> · <bytes> bytes · <lines>".
std::string file_meta_rows(const GameState& state, const story::FileData& file);

}  // namespace hv::world
