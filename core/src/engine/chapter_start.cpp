/*
 * Builds the first lines of a chapter and the answer to a typed line. start_chapter plays the
 * prologue's opening and first question while the state is in a prologue the story has, and the
 * chapter opening otherwise. A typed line is cut, sanitized and handed to process_line; its
 * output, like the chapter opening, passes through finish_line one line at a time.
 */
#include "engine/chapter_start.hpp"

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/line_processor.hpp"
#include "engine/night_text.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {

Lines chapter_opening(GameState& state) {
  const auto& story = *state.story;
  Lines out;
  out.push_back(OpeningMarker{});
  if (story.epigraph) {
    styled_lines(out, story.epigraph->text, LineStyle::file);
    out.push_back(TextLine{"— " + story.epigraph->source, LineStyle::sys});
    out.push_back(PauseLine{1.6});
  }
  out.push_back(TextLine{"", LineStyle::plain});
  out.push_back(TextLine{story.title, LineStyle::big});
  out.push_back(TextLine{"", LineStyle::plain});
  out.push_back(PauseLine{1.4});
  append(out, run_beats(state, story.intro));
  return out;
}

Lines prologue_question(GameState& state, std::size_t n) {
  const auto& prologue = state.story->prologue;
  // An index past the last question, or a story without a prologue, gives no lines and leaves the
  // state untouched.
  if (!prologue || n >= prologue->questions.size()) return {};
  const auto& question = prologue->questions[n];
  Lines out = run_beats(state, question.ask);
  for (std::size_t k = 0; k < question.answers.size(); ++k) {
    out.push_back(TextLine{"  " + std::to_string(k + 1) + " · " + question.answers[k].text, LineStyle::sys});
  }
  return out;
}

Lines start_chapter(GameState& state) {
  if (state.phase == Phase::prologue && state.story->prologue) {
    Lines out = run_beats(state, state.story->prologue->opening);
    append(out, prologue_question(state, 0));
    return out;
  }
  Lines out = chapter_opening(state);
  for (auto& line : out) line = finish_line(state, std::move(line));
  return out;
}

OutputLine finish_line(const GameState& state, OutputLine line) {
  if (auto* text = std::get_if<TextLine>(&line)) {
    // Filled before the thought below is built, since the thought takes its text from here.
    if (text->text.find('{') != std::string::npos) text->text = fill_night_text(state, text->text);
    if (state.story->protagonist && text->style == LineStyle::ruri) {
      std::string_view rest = text->text;
      // The mark is three bytes in UTF-8 and the space one, hence 4; the thought brings its own
      // mark.
      if (rest.size() >= 4 && rest.substr(0, 4) == "› ") rest.remove_prefix(4);
      return protagonist_thought(*state.story, rest);
    }
  } else if (auto* feed = std::get_if<FeedLine>(&line)) {
    if (feed->text.find('{') != std::string::npos) feed->text = fill_night_text(state, feed->text);
  }
  return line;
}

Lines submit_line(GameState& state, std::string_view line) {
  std::size_t cut = std::min(line.size(), max_line_bytes);
  // Steps back over continuation bytes so that a split character is dropped whole: a four-byte one
  // starting at 4094 moves the cut from 4096 to 4094. Three steps are enough, as a UTF-8 character
  // has at most four bytes.
  for (int back = 0; cut < line.size() && cut > 0 && back < 3 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80;
       ++back) {
    --cut;
  }
  const std::string typed = sanitize_utf8(line.substr(0, cut));
  Lines out = process_line(state, typed);
  for (auto& item : out) item = finish_line(state, std::move(item));
  return out;
}

}  // namespace hv::engine
