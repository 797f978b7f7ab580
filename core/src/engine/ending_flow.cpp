// Taking an ending choice and finishing the chapter.

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/ending.hpp"
#include "engine/numbers.hpp"
#include "engine/text_fold.hpp"
#include "json/utf8.hpp"

namespace hv::engine {
namespace {

bool trimmed_from_answers(char32_t c) {
  const auto code = static_cast<UChar32>(c);
  // u_ispunct covers punctuation but not the symbol categories, so without this test a trailing
  // plus or currency sign would survive.
  const auto type = u_charType(code);
  const bool symbol = type == U_MATH_SYMBOL || type == U_CURRENCY_SYMBOL || type == U_MODIFIER_SYMBOL ||
                      type == U_OTHER_SYMBOL;
  return u_isUWhiteSpace(code) || u_ispunct(code) || symbol;
}

}  // namespace

// Punctuation inside the answer is kept, and text made up of trimmed characters alone gives an
// empty string.
std::string fold_answer(std::string_view text) {
  const std::string folded = fold_text(text);
  const auto points = code_points(folded);
  std::size_t begin = 0;
  std::size_t end = points.size();
  while (begin < end && trimmed_from_answers(points[begin])) ++begin;
  while (end > begin && trimmed_from_answers(points[end - 1])) --end;
  std::string out;
  for (std::size_t k = begin; k < end; ++k) json::append_utf8(out, static_cast<unsigned>(points[k]));
  return out;
}

// Ids are folded here but the reply is not, so callers must pass it through fold_answer first.
const story::Choice* find_choice(const std::vector<const story::Choice*>& choices, std::string_view folded_reply) {
  for (const auto* choice : choices) {
    if (fold_answer(choice->id) == folded_reply) return choice;
  }
  return nullptr;
}

// Looks by exact id through all the story's choices, open or not.
const story::Choice* story_choice(const GameState& state, std::string_view id) {
  const auto& choices = state.story->ending.choices;
  auto it = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.id == id; });
  return it == choices.end() ? nullptr : &*it;
}

Lines finish_chapter(GameState& state, const story::Choice& choice) {
  // Set before the report is built, because ending_report picks its closing lines by the phase.
  state.phase = Phase::won;
  Lines out = run_beats(state, choice.coda);
  append(out, run_beats(state, state.story->ending.epilogue));
  if (state.story->ending.credits.value_or(false)) {
    out.push_back(CreditsRequest{});
  } else {
    append(out, ending_report(state));
  }
  return out;
}

Lines take_choice(GameState& state, const story::Choice& choice) {
  // The clock never moves back: with a deadline of 100, a clock at 80 becomes 101 and one at 150
  // stays.
  state.clock = std::max(state.clock, saturating_add(effective_deadline(state), 1));
  Lines out = run_beats(state, choice.beats);
  if (!choice.finale) {
    append(out, finish_chapter(state, choice));
    return out;
  }
  // The choice is remembered by id and the phase is not set to won here, as the chapter still
  // waits for the finale.
  state.finale = choice.id;
  append(out, run_beats(state, choice.finale->ask));
  return out;
}

}  // namespace hv::engine
