/*
 * Chooses which form of a text key to look up, then passes it through fill to fill_text. emit_text
 * tries the protagonist's form and text_count the singular one, and both fall back to the plain
 * key when the table lacks the variant. The GameState overload supplies the table and story, and
 * emit_line wraps its result with a style.
 */
#include "engine/text_emit.hpp"

#include <vector>

namespace hv::engine {
namespace {

std::string fill(const TextTable& table, std::string_view key, Args args) {
  const std::vector<std::string_view> list(args);
  return fill_text(table, key, list);
}

}  // namespace

std::string emit_text(const TextTable& table, const story::StoryData& story, std::string_view key, Args args) {
  if (story.protagonist) {
    // Key "end.report" with protagonist id "sentinel" asks for "end.report.sentinel".
    const std::string variant = std::string(key) + "." + story.protagonist->id;
    if (table.contains(variant)) return fill(table, variant, args);
  }
  return fill(table, key, args);
}

std::string emit_text(const GameState& state, std::string_view key, Args args) {
  return emit_text(*state.text, *state.story, key, args);
}

std::string text_count(const TextTable& table, std::string_view key, std::int64_t count, Args args) {
  // The count just picks the form; a text that shows the number needs it in args too.
  if (count == 1) {
    const std::string singular = std::string(key) + ".one";
    if (table.contains(singular)) return fill(table, singular, args);
  }
  return fill(table, key, args);
}

std::string lookup_text(const TextTable& table, std::string_view key, Args args) { return fill(table, key, args); }

OutputLine emit_line(const GameState& state, std::string_view key, LineStyle style, Args args) {
  return TextLine{emit_text(state, key, args), style};
}

}  // namespace hv::engine
