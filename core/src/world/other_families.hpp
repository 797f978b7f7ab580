#pragma once

// What the moves, `inspect` and the memories view call in neighbouring
// families: the ending that the final host opens, and the archive's space,
// the sweep's exit and the inspection of a file.

#include <cstdint>
#include <string_view>

#include "engine/executor.hpp"
#include "world/host_files.hpp"

namespace hv::engine {

// Taking a gateway host: the choices open, or, when SENTINEL never woke and
// the ending has lines for that, the chapter is won at once.
Lines begin_ending(GameState& state);

}  // namespace hv::engine

namespace hv::world {

// What a carried echo weighs now: nothing while its `free` marks hold, its
// lighter size while those marks hold, else its size.
std::int64_t echo_weight(const GameState& state, const story::EchoData& echo);

// Held memories plus the weight of every carried echo.
std::int64_t space_used(const GameState& state);

// Linking to the sweep's exit: the escape through the channel.
engine::CommandReply sweep_crossing(GameState& state, const story::SweepData& sweep);

// `inspect` followed by a file name on the current host.
engine::CommandReply inspect_file_command(GameState& state, std::string_view name, std::size_t node_index, bool owned);

}  // namespace hv::world
