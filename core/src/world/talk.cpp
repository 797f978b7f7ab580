// `talk`: speaking to SENTINEL while he listens. Numbered ready lines, or
// free text matched against his topics by key words, or one of his fallback
// answers in turn.

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

std::size_t digit_count(std::size_t n) { return std::to_string(n).size(); }

// A condition on marks replaces the attention flag rather than adding to it: when the marks match,
// he listens even with attention off.
bool listening(const GameState& state, const story::TalkData& talk) {
  return talk.if_marks ? marks_match(state.marks, talk.if_marks) : state.attention_on;
}

Lines menu(const GameState& state, const story::TalkData& talk) {
  Lines out{emit_line(state, key::talk_menu, LineStyle::sys)};
  // Numbers are right-aligned to the widest one: with 12 topics the width is 2, so 3 gets one
  // extra space and 12 none.
  const std::size_t width = digit_count(talk.topics.size());
  for (std::size_t i = 0; i < talk.topics.size(); ++i) {
    const std::size_t number = i + 1;
    out.push_back(text_line("  " + std::string(width - digit_count(number), ' ') + std::to_string(number) + "  " +
                                talk.topics[i].say,
                            LineStyle::sys));
  }
  return out;
}

// A single key word of four or more characters also matches as the start of a typed word, so
// "port" finds "ports", while "sun" finds only "sun". A phrase of several words must appear as
// whole words, next to each other and in order.
bool phrase_matches(const std::vector<std::string>& typed, const std::string& spaced_typed, std::string_view phrase) {
  const auto words = topic_words(phrase);
  // Without this return, an empty phrase would become a lone space, which is found in any spaced
  // text.
  if (words.empty()) return false;
  if (words.size() == 1) {
    const std::string& w = words.front();
    const bool stem = char_count(w) >= 4;
    return std::any_of(typed.begin(), typed.end(),
                       [&](const auto& t) { return t == w || (stem && t.rfind(w, 0) == 0); });
  }
  // The space at each end keeps a phrase from matching inside longer words: " red door " is not in
  // " tired doors ".
  std::string spaced = " ";
  for (const auto& w : words) spaced += w + " ";
  return spaced_typed.find(spaced) != std::string::npos;
}

const story::TalkTopic* matched_topic(const story::TalkData& talk, std::string_view text) {
  const auto typed = topic_words(text);
  std::string spaced = " ";
  for (const auto& w : typed) spaced += w + " ";
  // The first topic with a matching phrase wins, so story order settles ties, not the length of
  // the match.
  for (const auto& topic : talk.topics) {
    for (const auto& phrase : topic.words) {
      if (phrase_matches(typed, spaced, phrase)) return &topic;
    }
  }
  return nullptr;
}

}  // namespace

// Typed text and key words both pass through here, so they are compared in the same form.
std::vector<std::string> topic_words(std::string_view text) { return collect_words(decompose_text(text)); }

CommandReply talk_command(GameState& state, std::string_view text) {
  const std::string trimmed(trim_white_space(text));
  const auto& talk = state.story->sentinel.talk;
  if (!talk || !listening(state, *talk)) return {{emit_line(state, key::talk_nobody, LineStyle::sys)}, false};
  if (trimmed.empty()) return {menu(state, *talk), false};
  TalkExchange exchange{trimmed, {}, {}, {}};
  CommandReply reply{{}, true};
  // Text that parses as a number is only ever a menu choice. Out of range it gets the range
  // message and is not tried against key words; with 12 topics, 1 to 12 are valid and 12 reads
  // index 11.
  if (const auto number = parse_int_arg(trimmed)) {
    if (*number < 1 || static_cast<std::uint64_t>(*number) > talk->topics.size()) {
      return single_line_reply(emit_text(state, key::talk_range, {std::to_string(talk->topics.size())}));
    }
    const auto& topic = talk->topics[static_cast<std::size_t>(*number - 1)];
    reply.lines.push_back(text_line("› " + topic.say, LineStyle::ruri));
    exchange.answer = topic.reply;
    exchange.topic = topic.id;
  } else if (const auto* topic = matched_topic(*talk, trimmed)) {
    exchange.answer = topic->reply;
    exchange.topic = topic->id;
  } else {
    const auto& fallback = talk->fallback;
    const std::int64_t k = state.talk_fallbacks;
    // The counter walks the answers in a circle: with three of them, a count of 4 gives index 1.
    // The empty test also prevents a modulo by zero. The tip comes only at count 0.
    exchange.answer = fallback.empty() ? "..." : fallback[static_cast<std::size_t>(k) % fallback.size()];
    if (k == 0) exchange.tip = emit_text(state, key::talk_tip);
    state.talk_fallbacks = saturating_add(k, 1);
  }
  reply.lines.push_back(ProgressLine{emit_text(state, key::progress_wait), 0.8});
  exchange.answer = "[SENTINEL] " + exchange.answer;
  reply.lines.push_back(text_line(exchange.answer, LineStyle::sentinel));
  if (exchange.tip) reply.lines.push_back(text_line(*exchange.tip, LineStyle::sys));
  // Only an answered line is stored; the menu, the range message and the nobody line leave the
  // earlier exchange in place. The stored answer keeps its speaker prefix. The move comes last
  // because the lines above still read the exchange.
  state.last_exchange = std::move(exchange);
  return reply;
}

CommandReply talk_arm(CommandContext& ctx) { return talk_command(ctx.state, ctx.arguments); }

}  // namespace hv::engine
