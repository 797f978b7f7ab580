#pragma once

// The executor's arms for moving through the lab's hosts and for dealing with
// its people: scan, link, back, spread, hide, inspect, ask, impersonate,
// memories, sign, login, talk, and the answer to an open question.

#include <optional>
#include <string_view>

#include "engine/executor.hpp"

namespace hv::engine {

CommandReply scan_arm(CommandContext& ctx);
CommandReply link_arm(CommandContext& ctx);
CommandReply back_arm(CommandContext& ctx);
CommandReply spread_arm(CommandContext& ctx);
CommandReply hide_arm(CommandContext& ctx);
CommandReply inspect_arm(CommandContext& ctx);
CommandReply ask_arm(CommandContext& ctx);
CommandReply impersonate_arm(CommandContext& ctx);
CommandReply memories_arm(CommandContext& ctx);
CommandReply sign_arm(CommandContext& ctx);
CommandReply login_arm(CommandContext& ctx);
CommandReply talk_arm(CommandContext& ctx);

CommandReply sign_command(GameState& state, std::string_view text, std::size_t node_index, bool owned);
// Closes an open handshake from outside it, with the one line that says so;
// nothing when none is open.
Lines drop_handshake(GameState& state);
CommandReply login_command(GameState& state, std::string_view text);
CommandReply talk_command(GameState& state, std::string_view text);

// The answer to the open question; none when no question is open.
std::optional<CommandReply> reply_command(GameState& state, std::string_view text);

// The words of a text for matching: diacritics dropped, lower-cased, runs of
// letters and digits.
std::vector<std::string> topic_words(std::string_view text);

// The folded phrase occurs in the folded reply (a phrase with a blank) or is
// one of its words.
bool answer_matches(std::string_view folded_reply, const std::vector<std::string>& words, std::string_view phrase);

}  // namespace hv::engine
