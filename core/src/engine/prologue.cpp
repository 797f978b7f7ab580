/*
 * Handles one answer of the questions asked before a chapter. Each answer sets a mark, runs its
 * beats and moves prologue_index on; after the last question, on a skip, or without a prologue,
 * the phase becomes playing and the chapter opening follows.
 */
#include "engine/beat_runner.hpp"
#include "engine/chapter_start.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

constexpr std::string_view skip_words[] = {"skip", "pular"};
constexpr std::string_view help_words[] = {"help", "hint", "dica", "ajuda"};

}  // namespace

Lines prologue_answer(GameState& state, std::string_view line) {
  const auto& prologue = state.story->prologue;
  if (!prologue) {
    state.phase = Phase::playing;
    return chapter_opening(state);
  }
  const std::string answer = lower_trim(line);
  // Skip and help are tested before the answers, so an answer with such a text has to be picked
  // another way, for example by its number. Help leaves the index alone, so the same question
  // stays open.
  if (is_one_of(skip_words, answer)) {
    state.phase = Phase::playing;
    Lines out{emit_line(state, key::prologue_skipped, LineStyle::sys)};
    append(out, chapter_opening(state));
    return out;
  }
  if (is_one_of(help_words, answer)) return {emit_line(state, key::prologue_help, LineStyle::sys)};

  Lines out;
  const auto index = static_cast<std::size_t>(state.prologue_index);
  if (index < prologue->questions.size()) {
    const auto& question = prologue->questions[index];
    const story::AnswerData* match = nullptr;
    for (std::size_t n = 0; n < question.answers.size() && !match; ++n) {
      const auto& candidate = question.answers[n];
      // Answers are numbered from 1 for the player, so "2" picks index 1. The first match ends the
      // search.
      if (answer == std::to_string(n + 1) || lower_trim(candidate.text) == answer || candidate.id == answer) {
        match = &candidate;
      }
    }
    // An unmatched answer is stored too, as "outro", and the question is not repeated.
    state.marks[question.mark] = match ? match->id : "outro";
    append(out, match ? run_beats(state, match->beats) : run_beats(state, question.other));
  }
  state.prologue_index += 1;
  const auto next = static_cast<std::size_t>(state.prologue_index);
  if (next < prologue->questions.size()) {
    out.push_back(PauseLine{0.6});
    append(out, prologue_question(state, next));
  } else {
    append(out, run_beats(state, prologue->ending));
    state.phase = Phase::playing;
    append(out, chapter_opening(state));
  }
  return out;
}

}  // namespace hv::engine
