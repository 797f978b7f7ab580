#pragma once

// The pursuit seen from the player's side: `trace` (where the hunter is, or
// what the sweep has already taken), `send` (the proofs out through the mail
// server, which ends the chapter), inspecting a file for the hunter's bait,
// and the hunt's status line that the application shows as well.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/executor.hpp"
#include "engine/game_state.hpp"

namespace hv::world {

struct HuntLine {
  std::string who;
  std::string status;
  std::optional<std::string> next;
};

// None without a hunt; else who hunts, what he is doing, and his next move
// when the player can foresee it.
std::optional<HuntLine> hunt_next_line(const engine::GameState& state);

// The hunt steps whose marks hold now, in story order.
std::vector<const story::HuntStep*> active_hunt_steps(const engine::GameState& state);

std::vector<std::string> target_names(const std::vector<story::SendTarget>& targets);
std::optional<std::string> proofs_mark(const story::Marks& marks);
bool node_has_file(const story::NodeData& node, std::string_view name);

engine::CommandReply trace_command(engine::CommandContext& ctx);
engine::CommandReply send_command(engine::CommandContext& ctx);
engine::CommandReply inspect_file_command(engine::GameState& state, std::string_view name, std::size_t node_index,
                                          bool owned);

}  // namespace hv::world
