#pragma once

// The only way from a command word to its handler: the current-host guard,
// the night-shift layer, then one table of command words.

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// The answer of a command: its lines, and whether the line processor charges
// the command's price.
struct CommandReply {
  Lines lines;
  bool charge = false;
};

// What every handler is given: the state, the command and the current host.
struct CommandContext {
  GameState& state;
  std::string_view word;
  std::string_view arguments;
  std::size_t node_index;
  bool owned;
  // The refusal an arm shows when it needs a host the player does not own.
  std::string not_owned;
};

using CommandHandler = CommandReply (*)(CommandContext&);

CommandReply execute_command(GameState& state, std::string_view word, std::string_view arguments);

// Every word the executor's tables know, the night-shift words included.
std::vector<std::string_view> command_table_words();

// One err line, charge flag clear.
CommandReply single_line_reply(std::string text);

// "command not found" and, when a command is close, the suggestion.
CommandReply unknown_command_line(const GameState& state, std::string_view word);

// The refusal for an action on a host not owned.
std::string check_owned(const GameState& state, std::size_t node_index);

// The handlers of the command families, one source file each.
CommandReply clear_command(CommandContext& ctx);
CommandReply pause_command(CommandContext& ctx);
CommandReply wait_arm(CommandContext& ctx);
CommandReply rm_command(CommandContext& ctx);
CommandReply sandbox_sudo(CommandContext& ctx);
CommandReply reply_arm(CommandContext& ctx);
CommandReply help_arm(CommandContext& ctx);
Lines help_command(const GameState& state, std::string_view arguments);
CommandReply list_files(CommandContext& ctx);
CommandReply skills_arm(CommandContext& ctx);
CommandReply read_file(CommandContext& ctx);
// Commands whose handlers are not part of the game yet.
CommandReply not_yet_command(CommandContext& ctx);

}  // namespace hv::engine
