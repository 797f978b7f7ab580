#pragma once

// The entry points of the archive, sweep and hunt families that the moves,
// `inspect` and the memories view call.

#include <cstdint>
#include <string_view>

#include "engine/executor.hpp"

namespace hv::engine {

// Held memories plus the weight of every carried echo.
std::int64_t space_used(const GameState& state);

// Linking to the sweep's exit: the escape through the channel.
CommandReply sweep_crossing(GameState& state, const story::SweepData& sweep);

// `inspect` followed by a file name on the current host.
CommandReply inspect_file_command(GameState& state, std::string_view name, std::size_t node_index, bool owned);

}  // namespace hv::engine
