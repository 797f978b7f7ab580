#pragma once

// Loose threads: what the player noticed about people that can still be acted
// on. `threads` lists them; `cancel` takes a job out of a print queue, which is
// how the letter's thread is usually tied.

#include <string>
#include <vector>

#include "engine/executor.hpp"
#include "engine/game_state.hpp"

namespace hv::world {

struct ThreadRow {
  std::string id;
  std::string title;
  engine::ThreadState state = engine::ThreadState::open;
};

// The opened threads the story defines, in the order they were opened.
std::vector<ThreadRow> thread_rows(const engine::GameState& state);

engine::CommandReply threads_command(engine::CommandContext& ctx);
engine::CommandReply cancel_command(engine::CommandContext& ctx);

}  // namespace hv::world
