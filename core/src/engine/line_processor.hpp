#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// One turn of the game: what the typed line is, running it, charging its
// cost, and the turn's bookkeeping. Never fails; an empty line gives nothing.
Lines process_line(GameState& state, std::string_view line);

// In the network chapters, the player's alias for the first word replaced by
// its text (once); elsewhere the line unchanged.
std::string expand_alias(const GameState& state, std::string_view line);

// The minutes the chapter's own price list gives the command, if it names it.
std::optional<std::int64_t> story_minutes(const story::StoryData& story, std::string_view word);

// Charges the price of a command: game minutes and, while SENTINEL is awake,
// noise on the attention.
void charge_command(GameState& state, std::string_view word);

// Keeps only the last checkpoint line of a turn.
Lines checkpoint_line(const GameState& state, Lines lines);

}  // namespace hv::engine
