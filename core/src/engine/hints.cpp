/*
 * Chooses, words and charges for hints. give_hint takes the first hint in story order whose
 * conditions all hold, then changes three things in the state: the hint count, the clock and
 * last_hint, the position of the hint just given. That position lets the same advice be repeated
 * without charge. nudge_lines relies on the same choice and the same budget but only reads the
 * state.
 */
#include "engine/hints.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

using Names = std::optional<std::vector<std::string>>;

constexpr std::int64_t think_minutes = 10;
// Used both to split a hint's commands and to join those that remain. The spaces belong to it, so
// "a·b" is a single alternative.
constexpr std::string_view try_separator = " · ";

// A missing or empty list sets no condition and holds. The test for empty knowledge is only a
// shortcut; the search below would give the same answer.
bool all_known(const NameSet& known, const Names& names) {
  if (!names) return true;
  if (!names->empty() && known.empty()) return false;
  return std::all_of(names->begin(), names->end(), [&](const auto& name) { return known.count(name) > 0; });
}

bool none_known(const NameSet& known, const Names& names) {
  return !names || std::none_of(names->begin(), names->end(), [&](const auto& name) { return known.count(name) > 0; });
}

// Every key is a story node with the flag set, or (negated) none is.
template <bool HostRef::*flag>
bool all_hosts(const GameState& state, const Names& keys) {
  // A key that lacks either its host entry or its story node fails the condition.
  return !keys || std::all_of(keys->begin(), keys->end(), [&](const auto& key) {
           const HostRef* ref = host_ref(state, key);
           return ref && host_node(state, key) && ref->*flag;
         });
}

template <bool HostRef::*flag>
bool no_hosts(const GameState& state, const Names& keys) {
  // Here a key without a host entry or node counts as not having the flag, so it satisfies the
  // condition. An unknown name therefore passes this test but fails all_hosts.
  return !keys || std::none_of(keys->begin(), keys->end(), [&](const auto& key) {
           const HostRef* ref = host_ref(state, key);
           return ref && host_node(state, key) && ref->*flag;
         });
}

std::string replace_all(std::string text, std::string_view marker, std::string_view with) {
  // The search resumes after the inserted text, so a replacement that itself contains the marker
  // is not replaced again. The marker must not be empty, or the loop would not end.
  for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += with.size()) {
    text.replace(at, marker.size(), with);
  }
  return text;
}

// Returns at least one piece: "ls · read a" gives "ls" and "read a", and a text without the
// separator comes back whole.
std::vector<std::string> split_alternatives(std::string_view text) {
  std::vector<std::string> out;
  for (std::size_t at = 0;;) {
    const auto next = text.find(try_separator, at);
    out.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return out;
    at = next + try_separator.size();
  }
}

bool already_done(const GameState& state, std::string_view alternative) {
  const auto words = split_words(alternative);
  // Reads are looked up by memory path on the current host: "read a.txt" on host h checks for
  // "h/a.txt". Only this two-word form and a bare "ls" can count as done; other commands stay in
  // the hint however often they were used.
  if (words.size() == 2 && words[0] == "read") {
    return state.used_commands.count(memory_path(state.current_host, words[1])) > 0;
  }
  return alternative == "ls" && state.used_commands.count("ls:" + state.current_host) > 0;
}

std::int64_t hints_left(const GameState& state) {
  // Without a limit the answer is a constant 1, just enough to pass the callers' tests for an
  // empty budget. It is not a number to show, which is why they check hint_limit before printing.
  return state.hint_limit ? saturating_add(*state.hint_limit, -state.hints_used) : 1;
}

OutputLine hint_text_line(const story::HintData& hint) {
  if (hint.voice && *hint.voice == "sentinel") return TextLine{"[SENTINEL] " + hint.ruri, LineStyle::sentinel};
  return TextLine{"› " + hint.ruri, LineStyle::ruri};
}

// What Ruri remembers for the question or the handshake in front of her.
void recall_lines(const GameState& state, Lines& out) {
  if (state.ask && state.ask->typed && state.ask->typed->from && state.ask->typed->recall) {
    const auto& typed = *state.ask->typed;
    out.push_back(TextLine{"› " + replace_all(*typed.recall, "{0}", *typed.from), LineStyle::ruri});
  }
  const auto* node = host_node(state, state.current_host);
  // The step indexes the challenge of the current host, so both the challenge and the range are
  // checked before it is used.
  if (state.sign_step && node && node->challenge && *state.sign_step < node->challenge->steps.size()) {
    const auto& challenge = *node->challenge;
    out.push_back(
        TextLine{"› " + replace_all(challenge.recall, "{0}", challenge.steps[*state.sign_step].from), LineStyle::ruri});
  }
}

}  // namespace

bool hint_applies(const GameState& state, const story::HintData& hint) {
  const auto& when = hint.when;
  const auto known = known_names(state);
  // Without a desktop the vision level counts as 0, so a hint that asks for vision 0 can hold
  // there. A condition on the owner's presence, in contrast, fails without a desktop.
  const std::int64_t vision = state.desktop ? state.desktop->vision : 0;
  return all_known(known, when.has) && none_known(known, when.lacks) &&
         all_hosts<&HostRef::owned>(state, when.owns) && no_hosts<&HostRef::owned>(state, when.not_owns) &&
         all_hosts<&HostRef::discovered>(state, when.discovered) &&
         no_hosts<&HostRef::discovered>(state, when.not_discovered) &&
         (!when.at || *when.at == state.current_host) && (!when.not_at || *when.not_at != state.current_host) &&
         (!when.awake || *when.awake == state.attention_on) &&
         (!when.min_attention || state.attention >= *when.min_attention) && marks_match(state.marks, when.marks) &&
         (!when.vision || *when.vision == vision) &&
         (!when.owner_here || (state.desktop && state.desktop->owner_present == *when.owner_here));
}

std::optional<std::size_t> first_applicable_hint(const GameState& state) {
  const auto& hints = state.story->hints;
  if (!hints) return std::nullopt;
  for (std::size_t i = 0; i < hints->size(); ++i) {
    if (hint_applies(state, (*hints)[i])) return i;
  }
  return std::nullopt;
}

std::optional<std::string> hint_try_text(const GameState& state, const story::HintData& hint) {
  if (!hint.try_) return std::nullopt;
  std::string kept;
  for (const auto& alternative : split_alternatives(*hint.try_)) {
    if (already_done(state, alternative)) continue;
    if (!kept.empty()) kept += try_separator;
    kept += alternative;
  }
  // When every alternative is done the full text is returned, so the hint still has something to
  // try. For "ls · read a", having used only ls here leaves "read a"; having done both gives "ls ·
  // read a" again.
  return kept.empty() ? *hint.try_ : kept;
}

Lines give_hint(GameState& state) {
  // Outside the playing phase no hint is looked for, and the answer is the same as when none
  // applies.
  const auto found = state.phase == Phase::playing ? first_applicable_hint(state) : std::nullopt;
  if (!found) return {emit_line(state, key::hint_none, LineStyle::sys)};
  const auto& hint = (*state.story->hints)[*found];
  const auto tried = hint_try_text(state, hint);
  // Tested before the budget, so the last hint can be repeated even with none left, at no cost in
  // count or time. Only the latest position is remembered: going from hint 2 to hint 5 and back to
  // 2 is charged again.
  if (state.last_hint == found) {
    Lines out{emit_line(state, key::hint_again, LineStyle::ruri)};
    if (tried) out.push_back(emit_line(state, key::hint_try, LineStyle::sys, {*tried}));
    return out;
  }
  // Leaves before any change, so a refused hint takes no time and does not become last_hint.
  if (hints_left(state) <= 0) return {emit_line(state, key::hint_out, LineStyle::ruri)};
  state.last_hint = found;
  // Counted before the closing line is built, so that line includes this hint: the first of three
  // shows 1, 3 and 10 minutes.
  state.hints_used = saturating_add(state.hints_used, 1);
  state.clock = saturating_add(state.clock, think_minutes);
  Lines out{hint_text_line(hint)};
  if (tried) out.push_back(emit_line(state, key::hint_try, LineStyle::sys, {*tried}));
  recall_lines(state, out);
  const std::string minutes = std::to_string(think_minutes);
  if (state.hint_limit) {
    out.push_back(emit_line(state, key::hint_used, LineStyle::sys,
                            {std::to_string(state.hints_used), std::to_string(*state.hint_limit), minutes}));
  } else {
    out.push_back(emit_line(state, key::hint_used_free, LineStyle::sys, {minutes}));
  }
  return out;
}

Lines nudge_lines(const GameState& state) {
  if (hints_left(state) <= 0 || !first_applicable_hint(state)) return {};
  Lines out{emit_line(state, key::hint_nudge, LineStyle::ruri)};
  if (state.hint_limit) {
    const std::int64_t left = std::max<std::int64_t>(hints_left(state), 0);
    // The number goes in twice: as the count for text_count and as the text to fill in.
    out.push_back(TextLine{text_count(*state.text, key::hint_nudge_left, left, {std::to_string(left)}), LineStyle::sys});
  } else {
    out.push_back(emit_line(state, key::hint_nudge_free, LineStyle::sys));
  }
  return out;
}

}  // namespace hv::engine
