/*
 * Routes a command word to its handler and builds the fallback answers. execute_command gathers
 * the current host's data into a CommandContext, lets the night shell words go first in stories
 * with networks, and then searches main_arms. A word found in neither gets the unknown-command
 * reply, with a suggestion added when did_you_mean has one. Handlers reach the game through the
 * context they are given.
 */
#include "engine/executor.hpp"

#include <algorithm>

#include "engine/did_you_mean.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "world/archive.hpp"
#include "world/hunt.hpp"
#include "world/people_arms.hpp"
#include "world/puzzle.hpp"
#include "world/threads.hpp"

namespace hv::engine {
namespace {

// Several rows may share a handler, as tap, guess, share and puzzles do; the word in the context
// tells such a handler which one was used.
struct CommandArm {
  std::string_view word;
  CommandHandler handler;
};

// The shell words of the night-shift chapters, tried before the main table.
// None of their handlers is part of the game yet: each answers as an unknown
// command.
constexpr std::string_view night_shell_words[] = {"wc",   "ps",   "id",    "man",   "mail",  "grep",
                                                  "sort", "uniq", "head",  "tail",  "kill",  "sudo",
                                                  "write", "purge", "alias", "chmod", "unalias"};

// The main word table, by word length. Words whose condition fails (a desktop
// word without a desktop, `pause` without a pause list) become unknown in
// their handler.
constexpr CommandArm main_arms[] = {
    {"ls", list_files},
    {"rm", rm_command},
    {"ip", not_yet_command},
    {"ask", ask_arm},
    {"tap", world::puzzle_command},
    {"help", help_arm},
    {"sudo", sandbox_sudo},
    {"read", read_file},
    {"scan", scan_arm},
    {"link", link_arm},
    {"back", back_arm},
    {"sign", sign_arm},
    {"hide", hide_arm},
    {"talk", talk_arm},
    {"show", world::show_command},
    {"send", world::send_command},
    {"wait", wait_arm},
    {"look", not_yet_command},
    {"open", not_yet_command},
    {"type", not_yet_command},
    {"clear", clear_command},
    {"rmdir", rm_command},
    {"carry", world::carry_command},
    {"trace", world::trace_command},
    {"reply", reply_arm},
    {"login", login_arm},
    {"pause", pause_command},
    {"guess", world::puzzle_command},
    {"share", world::puzzle_command},
    {"focus", not_yet_command},
    {"click", not_yet_command},
    {"close", not_yet_command},
    {"watch", not_yet_command},
    {"skills", skills_arm},
    {"spread", spread_arm},
    {"cancel", world::cancel_command},
    {"forget", world::forget_command},
    {"threads", world::threads_command},
    {"inspect", inspect_arm},
    {"puzzles", world::puzzle_command},
    {"windows", not_yet_command},
    {"memories", memories_arm},
    {"traceroute", not_yet_command},
    {"impersonate", impersonate_arm},
};

// The match is exact, case included, so the word must arrive in the table's own form.
const CommandArm* find_arm(std::string_view word) {
  auto it = std::find_if(std::begin(main_arms), std::end(main_arms), [&](const auto& arm) { return arm.word == word; });
  return it == std::end(main_arms) ? nullptr : &*it;
}

}  // namespace

CommandReply single_line_reply(std::string text) { return {{TextLine{std::move(text), LineStyle::err}}, false}; }

CommandReply unknown_command_line(const GameState& state, std::string_view word) {
  CommandReply reply;
  reply.lines.push_back(emit_line(state, key::unknown, LineStyle::err, {word}));
  const bool desktop = chapter_desktop(*state.story) != nullptr;
  // The two flags keep desktop and network words out of the suggestion in chapters that lack them.
  // did_you_mean also skips the word itself, so a word from the tables that is answered as unknown
  // is not suggested back.
  if (auto suggestion = did_you_mean(word, desktop, has_networks(*state.story))) {
    reply.lines.push_back(emit_line(state, key::unknown_did_you_mean, LineStyle::sys, {*suggestion}));
  }
  return reply;
}

CommandReply not_yet_command(CommandContext& ctx) { return unknown_command_line(ctx.state, ctx.word); }

// Picks the refusal text but does not test ownership: execute_command calls it for owned hosts too
// and passes the owned flag beside it. With a challenge, knowing the required name selects the
// sign text; without one, a met defense selects the spread text. The index must be valid for the
// story's nodes.
std::string check_owned(const GameState& state, std::size_t node_index) {
  const auto& node = state.story->nodes[node_index];
  if (node.challenge) {
    return emit_text(state, known_names(state).count(node.challenge->requires_) ? key::not_owned_sign : key::not_owned);
  }
  return emit_text(state, defense_met(state, node) ? key::not_owned_spread : key::not_owned);
}

// The two tables are joined without removing duplicates, so sudo, which stands in both, appears
// twice.
std::vector<std::string_view> command_table_words() {
  std::vector<std::string_view> out(std::begin(night_shell_words), std::end(night_shell_words));
  for (const auto& arm : main_arms) out.push_back(arm.word);
  return out;
}

CommandReply execute_command(GameState& state, std::string_view word, std::string_view arguments) {
  const HostRef* ref = host_ref(state, state.current_host);
  // Without an entry for the current host the reply has no lines and the word is not looked up.
  if (!ref) return {};
  CommandContext ctx{state, word, arguments, ref->index, ref->owned, check_owned(state, ref->index)};
  // The order decides for sudo: with networks it is answered here, and without them it goes on to
  // sandbox_sudo in the main table.
  if (has_networks(*state.story)) {
    // The night, ward and web modules take their words first; none of them is
    // part of the game yet, so nothing is theirs.
    if (std::find(std::begin(night_shell_words), std::end(night_shell_words), word) != std::end(night_shell_words)) {
      return not_yet_command(ctx);
    }
  }
  if (const CommandArm* arm = find_arm(word)) return arm->handler(ctx);
  return unknown_command_line(state, word);
}

}  // namespace hv::engine
