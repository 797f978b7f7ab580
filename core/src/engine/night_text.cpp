/*
 * Replaces the placeholders of a text with values read from the game state at the moment of the
 * call. The text is copied first, and a placeholder that does not apply, such as "{nome}" in a
 * chapter without networks, stays in it literally.
 */
#include "engine/night_text.hpp"

#include "engine/clock_text.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

void replace_all(std::string& text, std::string_view pattern, std::string_view with) {
  for (std::size_t at = 0; (at = text.find(pattern, at)) != std::string::npos; at += with.size()) {
    text.replace(at, pattern.size(), with);
  }
}

}  // namespace

std::string fill_night_text(const GameState& state, std::string_view text) {
  std::string out(text);
  replace_all(out, "{prazo}", deadline_text(state));
  replace_all(out, "{hora}", clock_hhmm(effective_deadline(state)));
  if (has_networks(*state.story) && out.find("{nome}") != std::string::npos) {
    const auto mark = [&](const char* name) {
      auto it = state.marks.find(name);
      return it == state.marks.end() ? std::string() : it->second;
    };
    std::string name;
    // The order matters: a returned name wins over the final mark. If neither mark has the value
    // tested, the name stays blocked out.
    if (mark("base.nome") == "devolvido") {
      name = "Aurora";
    } else if (mark("base.final") == "sentinel") {
      name = emit_text(state, key::plantao_name_friday);
    } else {
      name = "█████";
    }
    replace_all(out, "{nome}", name);
  }
  return out;
}

}  // namespace hv::engine
