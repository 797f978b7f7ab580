// Moving through the lab in the chapters without networks: scan shows the
// hosts linked to the current one, link moves (and takes a host whose login
// lets a user in), back returns to the start, spread copies Ruri into the
// current host, hide wipes her trail where SENTINEL looks.

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "engine/ending.hpp"
#include "world/people_arms.hpp"
#include "world/sweep_crossing.hpp"
#include "world/taking_hosts.hpp"

namespace hv::engine {
namespace {

// Moves the player between linked hosts, takes hosts and lowers SENTINEL's attention, all by
// changing the shared game state. Scan marks neighbours as discovered, which link demands before
// it moves. A host becomes owned here in two ways, by a login on arrival or by spread; both record
// the ownership before the host's beats run, and both call copy_meets_sentinel when the host is
// monitored and attention is off. Taking a gateway with spread leads into the ending instead of
// listing the neighbours.
constexpr std::string_view sentinel_suffix = "  · SENTINEL";

const story::NodeData& node_at(const GameState& state, std::size_t index) { return state.story->nodes[index]; }

bool monitored(const story::NodeData& node) { return node.monitored.value_or(false); }

std::string defense_label(const story::NodeData& node) { return node.defense ? node.defense->label : std::string(); }

// The first-scan texts: the chapter's own variant when the table has one.
std::string scan_line(const GameState& state, std::string_view key_name) {
  // The variant key is the plain key, a dot and the chapter name. It lives in a local string that
  // the view points into, so the text has to be emitted before this function returns.
  const std::string variant = std::string(key_name) + "." + state.chapter;
  return emit_text(state, state.text->contains(variant) ? std::string_view(variant) : key_name);
}

std::string current_host_label(const GameState& state) {
  return node_label(state, state.current_host).value_or("?");
}

std::string scan_status(const GameState& state, const std::string& key, const HostRef& ref,
                        const story::NodeData& node) {
  // Ownership is tested before the defence, so a host already taken shows as owned, or as the
  // current one, and its defence is no longer listed.
  if (ref.owned) return emit_text(state, key == state.current_host ? key::scan_here : key::scan_owned);
  if (!node.defense) return emit_text(state, key::scan_no_defense);
  return emit_text(state, key::scan_defense, {node.defense->label});
}

// What SENTINEL does when a copy settles on a watched host while he sleeps:
// an exception's lines when the copy's name falls under one, else he wakes.
Lines copy_meets_sentinel(GameState& state, std::optional<std::string_view> copy_name, bool pause_first) {
  // An exception replaces the waking altogether: its beats run and wake_sentinel is not called.
  // The pause belongs to the waking only, and just the login path asks for it.
  if (const auto* exception = sentinel_exception(state, copy_name)) return run_beats(state, exception->beats);
  Lines out;
  if (pause_first) out.push_back(PauseLine{0.8});
  append(out, wake_sentinel(state));
  return out;
}

std::optional<std::string_view> copy_name_at(const std::vector<std::string_view>& words, std::size_t at) {
  if (words.size() <= at) return std::nullopt;
  return words[at];
}

// A login defence that admits the player: the host is taken on arrival.
std::optional<CommandReply> login_on_arrival(GameState& state, const std::string& target, const story::NodeData& node,
                                             std::optional<std::string_view> copy_name, Lines& out) {
  // The caller must have checked that the node has a defence. An empty result means the host was
  // taken and the lines were added to out; a reply means refusal, given before the host is marked
  // as owned, so the caller only has to put the current host back.
  const auto& defense = *node.defense;
  if (copy_name && is_bad_proc_name(*copy_name)) {
    return single_line_reply(emit_text(state, key::spread_bad_name, {*copy_name}));
  }
  // Ownership comes first so that the beats and the neighbours line below work on a state in which
  // the host is already taken.
  set_host_owned(state, target);
  out.push_back(defense.login_text ? text_line(*defense.login_text, LineStyle::ok)
                                   : emit_line(state, key::link_login, LineStyle::ok, {node.name}));
  if (copy_name) out.push_back(emit_line(state, key::spread_named, LineStyle::sys, {*copy_name}));
  append(out, run_beats(state, node.on_spread));
  append(out, neighbors_line(state, target));
  if (monitored(node) && !state.attention_on) append(out, copy_meets_sentinel(state, copy_name, true));
  return std::nullopt;
}

}  // namespace

const story::SentinelException* sentinel_exception(const GameState& state, std::optional<std::string_view> copy_name) {
  const auto& exceptions = state.story->sentinel.exceptions;
  // Without a copy name no exception can apply, so an unnamed copy on a watched host leads to the
  // waking.
  if (!copy_name || !exceptions) return nullptr;
  const std::string name = lower_case(*copy_name);
  const auto known = known_names(state);
  for (const auto& exception : *exceptions) {
    // Searching backwards from position 0 is a prefix test, and both sides are lower-cased: a
    // prefix "Log" covers the copy name "LOGGER". The name alone is not enough, since the
    // exception's required knowledge must be known too. The first match in story order wins.
    if (name.rfind(lower_case(exception.prefix), 0) == 0 && known.count(exception.requires_)) return &exception;
  }
  return nullptr;
}

bool is_bad_proc_name(std::string_view name) {
  // Letters and decimal digits of any script pass, as do hyphen, underscore and dot, so "né-2" is
  // accepted and "a/b" is refused. An empty name has nothing to refuse and counts as good.
  for (const char32_t c : code_points(name)) {
    const auto code = static_cast<UChar32>(c);
    if (u_isalpha(code) || u_isdigit(code) || c == '-' || c == '_' || c == '.') continue;
    return true;
  }
  return false;
}

CommandReply scan_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  // The network chapters scan their networks, which this arm does not know.
  if (has_networks(*state.story)) return not_yet_command(ctx);
  CommandReply reply{{ProgressLine{"scan", 1.1}}, true};
  std::string rows;
  for (const auto& link : node_at(state, ctx.node_index).links) {
    // A link to a name that is not among the state's hosts is passed over without a row.
    auto it = state.hosts.find(link);
    if (it == state.hosts.end()) continue;
    // This is the lasting effect of a scan: link_arm treats a host without this flag as unknown.
    it->second.discovered = true;
    const auto& node = node_at(state, it->second.index);
    if (!rows.empty()) rows += '\n';
    rows += "  " + pad_right(link, 12) + " " + pad_right(node.name, 12) + " " +
            scan_status(state, link, it->second, node) + (monitored(node) ? std::string(sentinel_suffix) : "");
  }
  reply.lines.push_back(text_line(std::move(rows), LineStyle::ok));
  // The insert succeeds only while "scan" is not in the set, so the two introductory lines do not
  // come back on later scans.
  if (state.used_commands.insert("scan").second) {
    reply.lines.push_back(text_line("› " + scan_line(state, key::scan_first_ruri), LineStyle::ruri));
    reply.lines.push_back(text_line(scan_line(state, key::scan_first_hint), LineStyle::sys));
  }
  return reply;
}

CommandReply link_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (has_networks(*state.story)) return not_yet_command(ctx);
  const auto words = split_words(ctx.arguments);
  const std::string target(words.empty() ? std::string_view() : words[0]);
  const HostRef* ref = host_ref(state, target);
  // A host that exists but is undiscovered gets the same answer as a misspelt one, so the reply
  // does not give away that it is there.
  if (!ref || !ref->discovered) {
    const std::string shown = ctx.arguments.empty() ? emit_text(state, key::none) : std::string(ctx.arguments);
    return single_line_reply(emit_text(state, key::link_unknown, {shown}));
  }
  const auto& sweep = state.story->sweep;
  // The sweep's exit is handled before the checks for the current and closed hosts and before the
  // move, so this arm leaves current_host alone and hands the whole outcome to the crossing.
  if (sweep && target == sweep->exit) return world::sweep_crossing(state, *sweep);
  if (target == state.current_host) return {{emit_line(state, key::link_already, LineStyle::sys)}, false};
  const auto& node = node_at(state, ref->index);
  // Membership in closed_hosts is what blocks the way; the node's own closed flag only chooses
  // between the two messages.
  if (state.closed_hosts.count(target)) {
    if (node.closed.value_or(false)) {
      return single_line_reply(emit_text(state, key::link_off, {node.name, defense_label(node)}));
    }
    return single_line_reply(emit_text(state, key::hunt_is_closed, {node.name}));
  }
  // The move happens before the login so that the arrival beats run with the new host as the
  // current one. The old host is kept because a refused copy name has to undo the move.
  const std::string came_from = state.current_host;
  state.current_host = target;
  CommandReply reply{{ProgressLine{"link", 0.6}, emit_line(state, key::link_ok, LineStyle::ok, {node.name, target})},
                     true};
  if (!ref->owned) {
    if (node.defense && node.defense->login.value_or(false) && defense_met(state, node)) {
      if (auto refused = login_on_arrival(state, target, node, copy_name_at(words, 1), reply.lines)) {
        state.current_host = came_from;
        return std::move(*refused);
      }
    } else {
      // The player stays on the host without owning it. This also covers a login defence whose
      // conditions are not met yet.
      reply.lines.push_back(emit_line(state, node.challenge ? key::link_sign_only : key::link_no_fragment, LineStyle::sys));
    }
  }
  if (monitored(node) && state.attention_on) reply.lines.push_back(emit_line(state, key::link_monitored, LineStyle::err));
  return reply;
}

CommandReply back_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (state.current_host == state.story->start) return {{emit_line(state, key::back_already, LineStyle::sys)}, false};
  // The start is set before the reply is built because current_host_label reads the current host.
  state.current_host = state.story->start;
  return {{emit_line(state, key::back_ok, LineStyle::ok, {current_host_label(state)})}, true};
}

CommandReply spread_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  const auto& node = node_at(state, ctx.node_index);
  if (ctx.owned) return {{emit_line(state, key::spread_owned, LineStyle::sys)}, false};
  if (!defense_met(state, node)) {
    const std::string hint = node.defense ? node.defense->hint.value_or("") : "";
    return {{emit_line(state, key::spread_blocked, LineStyle::err, {defense_label(node)}), text_line(hint, LineStyle::sys)},
            false};
  }
  // The word list is a temporary, but the name is a view taken out of it by value, so it does not
  // depend on the list staying alive.
  const auto copy_name = copy_name_at(split_words(ctx.arguments), 0);
  if (copy_name && is_bad_proc_name(*copy_name)) {
    return single_line_reply(emit_text(state, key::spread_bad_name, {*copy_name}));
  }
  // A signed-only host takes no copy, except one whose name SENTINEL's
  // exceptions let through while he sleeps.
  if (node.challenge && !(!state.attention_on && sentinel_exception(state, copy_name))) {
    return single_line_reply(emit_text(state, key::spread_sign_only, {node.name}));
  }
  CommandReply reply{{ProgressLine{emit_text(state, key::progress_copy), 2.2}}, true};
  set_host_owned(state, state.current_host);
  append(reply.lines,
         Lines{HapticLine{HapticKind::success}, emit_line(state, key::spread_done, LineStyle::big, {upper_case(node.name)})});
  if (copy_name) reply.lines.push_back(emit_line(state, key::spread_named, LineStyle::sys, {*copy_name}));
  // Unlike the login path, the meeting with SENTINEL comes before the host's own beats here, and
  // without the pause, because the success lines already stand in between.
  if (monitored(node) && !state.attention_on) append(reply.lines, copy_meets_sentinel(state, copy_name, false));
  append(reply.lines, run_beats(state, node.on_spread));
  if (node.gateway.value_or(false)) {
    // This has to follow the meeting with SENTINEL, since begin_ending switches attention off and
    // picks its branch by whether he has been seen.
    append(reply.lines, begin_ending(state));
  } else {
    append(reply.lines, neighbors_line(state, state.current_host));
  }
  return reply;
}

CommandReply hide_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (!ctx.owned) return single_line_reply(ctx.not_owned);
  if (!state.attention_on || !monitored(node_at(state, ctx.node_index))) {
    return {{emit_line(state, key::hide_nobody, LineStyle::sys)}, false};
  }
  // The insert doubles as the test for a repeat: each host in the set has already given its
  // reduction, so hiding there again lowers nothing.
  if (!state.hidden_hosts.insert(state.current_host).second) {
    return {{emit_line(state, key::hide_already, LineStyle::sys)}, false};
  }
  // Attention drops by 30 but not below zero: 50 becomes 20, and 20 becomes 0.
  state.attention = std::max<std::int64_t>(state.attention - 30, 0);
  return {{ProgressLine{"hide", 1.6}, emit_line(state, key::hide_ok, LineStyle::ok)}, true};
}

}  // namespace hv::engine
