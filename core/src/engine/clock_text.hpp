#pragma once

// The clock and the time left, as the status line and the ending report show
// them, and the deadline as the slack rule names it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/game_state.hpp"

namespace hv::engine {

// "HH:MM" of game minutes; hours keep counting past 24 on the next day.
std::string clock_hhmm(std::int64_t minutes);

// The deadline plus its extension: "HH:MM" in Portuguese, "H:MM" on a
// 12-hour dial in English.
std::string deadline_text(const GameState& state);

// The night shift's day and time: "Friday 23:10", "Saturday 00:40".
std::string night_day_name(const GameState& state, std::int64_t time);

// The clock text of the status line (capped at 23:59; the night shift shows
// its day and time).
std::string clock_status(const GameState& state);

std::optional<std::string> deadline_mask_text(const GameState& state);
std::string remaining_text(const GameState& state);

}  // namespace hv::engine
