// The sign handshake: a host that refuses copies is taken by answering its
// identity questions as its owner would. Also what taking a host shares with
// spreading: owning it, the neighbours line, and the ending the final host
// opens.

#include <algorithm>
#include <set>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "engine/ending.hpp"
#include "world/people_arms.hpp"
#include "world/taking_hosts.hpp"

namespace hv::engine {
namespace {

OutputLine prompt_line(const GameState& state, const story::ChallengeStep& step, LineStyle style) {
  return emit_line(state, key::sign_prompt, style, {step.ask});
}

// While a handshake is open on another host, `sign` repeats its question.
CommandReply open_question_elsewhere(GameState& state) {
  // The state holds a step index but no host, so the question is taken from the first story node
  // with a challenge. An index beyond that node's steps falls through to the "nothing" line.
  const auto& nodes = state.story->nodes;
  auto first = std::find_if(nodes.begin(), nodes.end(), [](const auto& node) { return node.challenge.has_value(); });
  if (state.sign_step && first != nodes.end()) {
    const auto* node = host_node(state, first->ip);
    if (node && node->challenge && *state.sign_step < node->challenge->steps.size()) {
      return {{prompt_line(state, node->challenge->steps[*state.sign_step], LineStyle::sys)}, false};
    }
  }
  return {{emit_line(state, key::sign_nothing, LineStyle::err)}, false};
}

// An accepted answer may be one word anywhere in the reply, or the whole reply. With "ana"
// accepted, "i am ana" passes; an answer of two words passes only when the folded reply is exactly
// those words.
bool answer_accepted(const story::ChallengeStep& step, std::string_view folded) {
  const auto words = collect_words(folded);
  const std::set<std::string> reply_words(words.begin(), words.end());
  return std::any_of(step.answers.begin(), step.answers.end(), [&](const auto& answer) {
    const std::string wanted = lower_case(fold_text(answer));
    return reply_words.count(wanted) > 0 || wanted == folded;
  });
}

// The last answer was right: the host is taken.
Lines host_signed(GameState& state, const story::NodeData& node) {
  // The handshake is cleared and the host owned before any beats run, so the beats see the host as
  // taken. The challenge's own beats come first, then those shared with spreading, and a gateway's
  // ending comes last. sign_command also comes here for a challenge without steps.
  state.sign_step.reset();
  state.sign_misses = 0;
  set_host_owned(state, state.current_host);
  Lines out = run_beats(state, node.challenge->done);
  append(out, run_beats(state, node.on_spread));
  if (node.gateway.value_or(false)) append(out, begin_ending(state));
  return out;
}

std::string recall_text(const story::ChallengeData& challenge, const story::ChallengeStep& step) {
  const std::string_view from[] = {step.from};
  return fill_placeholders(challenge.recall, from);
}

// A miss keeps the same step open and ends by asking its question again, so the player can retry
// without limit.
CommandReply wrong_answer(GameState& state, const story::ChallengeData& challenge, const story::ChallengeStep& step) {
  state.sign_misses = saturating_add(state.sign_misses, 1);
  CommandReply reply{{GlitchLine{0.2}, text_line(challenge.wrong, LineStyle::err)}, true};
  if (state.attention_on) {
    // The challenge sets its own cost, or 15 by default, and the result stays within 0 to 100:
    // attention 90 with the default would reach 105 and is held at 100.
    state.attention = std::clamp<std::int64_t>(saturating_add(state.attention, challenge.attention.value_or(15)), 0, 100);
  }
  // The recall line waits for the second miss on a question, since the counter was already raised
  // above: the first miss gives 1, the second 2.
  if (state.sign_misses > 1) {
    reply.lines.push_back(
        text_line("› " + emit_text(state, key::sign_recall_line, {recall_text(challenge, step)}), LineStyle::ruri));
  }
  reply.lines.push_back(prompt_line(state, step, LineStyle::hl));
  return reply;
}

}  // namespace

// Without an open handshake this changes nothing and returns no lines, so a caller need not check
// first.
Lines drop_handshake(GameState& state) {
  if (!state.sign_step) return {};
  state.sign_step.reset();
  state.sign_misses = 0;
  return {emit_line(state, key::sign_dropped, LineStyle::sys)};
}

void set_host_owned(GameState& state, std::string_view key) {
  // The lookup uses find, so an unknown key is ignored instead of adding an empty host entry.
  if (auto it = state.hosts.find(std::string(key)); it != state.hosts.end()) it->second.owned = true;
}

// This changes state as well as building text: the hosts it names become discovered, so a second
// call for the same host does not name them again. Drop the returned line and the player misses
// them.
Lines neighbors_line(GameState& state, std::string_view key) {
  const auto* node = host_node(state, key);
  if (!node || !state.used_commands.count("scan")) return {};
  std::string items;
  for (const auto& link : node->links) {
    auto it = state.hosts.find(link);
    // Links without a host entry are left out along with those already discovered; if no link
    // remains, there is no line at all.
    if (it == state.hosts.end() || it->second.discovered) continue;
    it->second.discovered = true;
    const auto& linked = state.story->nodes[it->second.index];
    if (!items.empty()) items += ", ";
    items += linked.name + " (" + link + ")";
    if (linked.monitored.value_or(false)) items += " · SENTINEL";
  }
  if (items.empty()) return {};
  return {emit_line(state, key::neighbors, LineStyle::ok, {items})};
}

// The step index decides what a call means. With none set, the call opens the handshake and
// ignores the typed text; with one set, the text is the answer to that step. Ownership and the
// required name are checked on every call that reaches a challenge, before the step is looked at.
CommandReply sign_command(GameState& state, std::string_view text, std::size_t node_index, bool owned) {
  const auto& node = state.story->nodes[node_index];
  if (!node.challenge) return open_question_elsewhere(state);
  if (owned) return {{emit_line(state, key::spread_owned, LineStyle::sys)}, false};
  const auto& challenge = *node.challenge;
  if (!known_names(state).count(challenge.requires_)) {
    const std::string label = node.defense ? node.defense->label : std::string();
    const std::string hint = node.defense ? node.defense->hint.value_or("") : std::string();
    return {{emit_line(state, key::spread_blocked, LineStyle::err, {label}), text_line(hint, LineStyle::sys)}, false};
  }
  // A step index left over from another host's questions starts over.
  if (state.sign_step && *state.sign_step >= challenge.steps.size()) state.sign_step.reset();
  if (!state.sign_step) {
    state.sign_step = 0;
    state.sign_misses = 0;
    // The index is set before the start beats run, and the first question is added after their
    // lines so that it stands last.
    CommandReply reply{run_beats(state, challenge.start), true};
    // Without questions the handshake has nothing to ask: the host is taken.
    if (challenge.steps.empty()) {
      append(reply.lines, host_signed(state, node));
    } else {
      reply.lines.push_back(prompt_line(state, challenge.steps.front(), LineStyle::hl));
    }
    return reply;
  }
  const std::size_t at = *state.sign_step;
  const auto& step = challenge.steps[at];
  const std::string folded = lower_case(fold_text(text));
  // An empty answer repeats the question and costs neither a miss nor attention.
  if (folded.empty()) return {{prompt_line(state, step, LineStyle::hl)}, false};
  if (!answer_accepted(step, folded)) return wrong_answer(state, challenge, step);
  // Misses count per question, so the recall line needs two wrong answers to the next one as well.
  state.sign_misses = 0;
  CommandReply reply{{text_line(step.ok, LineStyle::ok)}, true};
  // With three steps, right answers at 0 and 1 move on to 1 and 2; a right answer at 2 has no next
  // step and takes the host.
  if (at + 1 < challenge.steps.size()) {
    state.sign_step = at + 1;
    reply.lines.push_back(prompt_line(state, challenge.steps[at + 1], LineStyle::hl));
  } else {
    append(reply.lines, host_signed(state, node));
  }
  return reply;
}

CommandReply sign_arm(CommandContext& ctx) { return sign_command(ctx.state, ctx.arguments, ctx.node_index, ctx.owned); }

}  // namespace hv::engine
