// `login`: a password typed on the current host, or on a known host named by
// its address or name, within the password's window of game time.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

struct LoginTarget {
  std::string key;
  std::string password;
};

// Words are joined by single spaces, so extra spaces typed inside a password are lost.
std::string joined(const std::vector<std::string_view>& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += words[i];
  }
  return out;
}

// A single word is always a password for the current host. With more, the first may name a host:
// "mail open sesame" tries "open sesame" on mail if such a host exists, otherwise the whole phrase
// here. The typed name is lowered, so it only matches names stored in lower case.
LoginTarget login_target(const GameState& state, std::string_view text, const std::vector<std::string_view>& words) {
  if (words.size() >= 2) {
    const std::string name = lower_case(words[0]);
    const auto& nodes = state.story->nodes;
    auto node = std::find_if(nodes.begin(), nodes.end(),
                             [&](const auto& n) { return n.ip == words[0] || n.name == name; });
    if (node != nodes.end()) return {node->ip, joined(words, 1)};
  }
  return {state.current_host, std::string(text)};
}

bool password_accepted(const GameState& state, const story::PasswordData& password, std::string_view typed) {
  // Before its window opens even the right password is treated as a wrong one.
  if (state.clock < password.from.value_or(0)) return false;
  const std::string folded = fold_text(typed);
  return std::any_of(password.answers.begin(), password.answers.end(),
                     [&](const auto& answer) { return fold_text(answer) == folded; });
}

}  // namespace

CommandReply login_command(GameState& state, std::string_view text) {
  const auto words = split_words(text);
  if (words.empty()) return single_line_reply(emit_text(state, key::login_usage));
  const LoginTarget target = login_target(state, text, words);
  auto entry = state.hosts.find(target.key);
  const story::NodeData* node = entry == state.hosts.end() ? nullptr : &state.story->nodes[entry->second.index];
  // A host not yet discovered gets the same answer as one without a password. The current host is
  // exempt from that check.
  if (!node || !node->password || (!entry->second.discovered && target.key != state.current_host)) {
    return single_line_reply(emit_text(state, key::login_none));
  }
  const auto& password = *node->password;
  const auto known = known_names(state);
  const bool holds_all =
      std::all_of(password.grants.begin(), password.grants.end(), [&](const auto& name) { return known.count(name) > 0; });
  // Holding all the grants is not enough when the host has been closed: logging in again is what
  // reopens it.
  if (holds_all && !state.closed_hosts.count(target.key)) {
    return {{emit_line(state, key::login_already, LineStyle::sys, {node->name})}, false};
  }
  // The end of the window is exclusive, so with an end of 600 the password is already off at clock
  // 600.
  if (password.until && state.clock >= *password.until) {
    return single_line_reply(emit_text(state, key::login_off, {node->name}));
  }
  if (!password_accepted(state, password, target.password)) {
    CommandReply wrong{{GlitchLine{0.2}}, true};
    append(wrong.lines, run_beats(state, password.wrong));
    return wrong;
  }
  // Grants, reopening and ownership are all in place before the beats run, so beats that look at
  // the state find the login done.
  state.learned.insert(password.grants.begin(), password.grants.end());
  state.closed_hosts.erase(target.key);
  entry->second.owned = true;
  entry->second.discovered = true;
  CommandReply reply{{HapticLine{HapticKind::success}, emit_line(state, key::login_ok, LineStyle::ok, {node->name})}, true};
  append(reply.lines, run_beats(state, password.ok));
  return reply;
}

CommandReply login_arm(CommandContext& ctx) { return login_command(ctx.state, ctx.arguments); }

}  // namespace hv::engine
