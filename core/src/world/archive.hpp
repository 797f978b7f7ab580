#pragma once

// The archive of a chapter with a memory limit: the room the held memories
// and the carried echoes take, and the commands that change what is held:
// `carry` an echo, `forget` a memory or an echo, `show` a memory to whoever
// is watching.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/executor.hpp"
#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::world {

using engine::CommandContext;
using engine::CommandReply;
using engine::GameState;

// What an echo weighs now: nothing while its `free` marks hold, the lighter
// size while the `lighter` marks hold, else its size.
std::int64_t echo_weight(const GameState& state, const story::EchoData& echo);

// Held memories plus the weight of every carried echo.
std::int64_t space_used(const GameState& state);

// "space: used of limit", only in a chapter with a memory limit.
std::optional<engine::OutputLine> space_line(const GameState& state);

// Every file of every node in story order, with its file key.
std::vector<std::pair<std::string, const story::FileData*>> memory_choices(const std::vector<story::NodeData>& nodes);

// The story file a file key names, or nullptr.
const story::FileData* file_of_key(const story::StoryData& story, std::string_view key);

// The file keys of the pieces of an echo, in story order.
std::vector<std::string> echo_pieces(const story::StoryData& story, std::string_view echo_id);

CommandReply carry_command(CommandContext& ctx);
CommandReply forget_command(CommandContext& ctx);
CommandReply show_command(CommandContext& ctx);

}  // namespace hv::world
