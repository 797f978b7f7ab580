// `reply` to a question a story step asked: a choice among named options, or
// a typed answer judged by its refusal words, its accepted answers and the
// voice of the person the player pretends to be.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/ending.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/chat_checks.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

std::string fill_echo(const std::string& text, std::string_view reply) {
  const std::string_view typed[] = {reply};
  return fill_placeholders(text, typed);
}

// Short and long refusal words are judged differently. A single word of up to three characters
// counts only as the first word of the reply, so a listed "no" refuses "no thanks" but not "i have
// no idea". Longer words and phrases with a space count anywhere, by the rules of answer_matches.
bool refuses(const story::TypedAsk& typed, std::string_view folded, const std::vector<std::string>& words) {
  if (!typed.deny) return false;
  return std::any_of(typed.deny->begin(), typed.deny->end(), [&](const auto& phrase) {
    if (!words.empty() && lower_case(fold_text(phrase)) == words.front()) return true;
    const bool long_phrase = char_count(phrase) > 3 || phrase.find(' ') != std::string::npos;
    return long_phrase && answer_matches(folded, words, phrase);
  });
}

const std::vector<story::Beat>* list_of(const std::optional<std::vector<story::Beat>>& beats) {
  return beats ? &*beats : nullptr;
}

// The beat list a typed reply earns.
const std::vector<story::Beat>* judged_beats(const story::TypedAsk& typed, std::string_view reply) {
  const std::string folded = lower_case(fold_text(reply));
  const auto words = collect_words(folded);
  // Refusal is tested first, so a reply that holds both a refusal and an accepted answer earns the
  // refusal beats.
  if (refuses(typed, folded, words)) return list_of(typed.deny_beats);
  // Without an answer list this test is skipped; a list that is present but empty accepts nothing,
  // so the reply is wrong.
  if (typed.answers && std::none_of(typed.answers->begin(), typed.answers->end(), [&](const auto& answer) {
        return answer_matches(folded, words, answer);
      })) {
    return list_of(typed.wrong_answer);
  }
  // The voice rule gets the reply as typed, not the folded, lower-cased copy used above.
  if (typed.voice && !voice_rule_ok(reply, *typed.voice)) return list_of(typed.wrong_voice);
  return &typed.right;
}

}  // namespace

// A phrase with a space is searched as plain text and may start or end inside a longer word; a
// single word must equal a whole word of the reply. The caller passes the reply already folded and
// lower-cased, because only the phrase is folded here.
bool answer_matches(std::string_view folded_reply, const std::vector<std::string>& words, std::string_view phrase) {
  const std::string wanted = lower_case(fold_text(phrase));
  if (wanted.find(' ') != std::string::npos) return folded_reply.find(wanted) != std::string_view::npos;
  return std::find(words.begin(), words.end(), wanted) != words.end();
}

std::optional<CommandReply> reply_command(GameState& state, std::string_view text) {
  if (!state.ask) return std::nullopt;
  if (!state.ask->typed) {
    const std::string folded = fold_answer(text);
    const auto& choices = state.ask->choices;
    auto choice = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return fold_answer(c.id) == folded; });
    if (choice == choices.end()) return CommandReply{{text_line(*reply_prompt_text(state), LineStyle::sys)}, false};
    // The question closes before its beats run; they may ask another.
    const std::vector<story::Beat> beats = choice->beats;
    state.ask.reset();
    state.ask_expiry.reset();
    return CommandReply{run_beats(state, beats), true};
  }
  const std::string_view reply = trim_white_space(text);
  // An empty reply leaves the question and its expiry as they are, so the player can still answer.
  if (reply.empty()) return CommandReply{{emit_line(state, key::reply_typed, LineStyle::sys)}, false};
  // This is a copy because the reset below destroys the question. judged_beats returns a pointer
  // into it, so it must live until run_beats has finished.
  const story::TypedAsk typed = *state.ask->typed;
  state.ask.reset();
  state.ask_expiry.reset();
  CommandReply answer{{}, true};
  if (typed.echo) answer.lines.push_back(text_line(fill_echo(*typed.echo, reply), LineStyle::dm));
  // A verdict without beats gives null: the question is closed all the same, with at most the echo
  // as output.
  if (const auto* beats = judged_beats(typed, reply)) append(answer.lines, run_beats(state, *beats));
  return answer;
}

}  // namespace hv::engine
