/*
 * Builds the endings meter and looks for status glyphs in a text.
 */
#include "save/progress_text.hpp"

#include <algorithm>

namespace hv::save {

std::string endings_meter(std::uint64_t found, std::uint64_t total) {
  // Found may exceed total; the meter still shows exactly total diamonds.
  const std::uint64_t filled = std::min(found, total);
  std::string meter;
  for (std::uint64_t i = 0; i < total; ++i) {
    if (i > 0) meter += ' ';
    meter += i < filled ? "◆" : "◇";
  }
  return meter;
}

// Each glyph is matched as its full UTF-8 byte sequence, so sharing a lead byte is not enough.
bool contains_glyph(std::string_view text) {
  constexpr std::string_view glyphs[] = {"·", "●", "▪", "■"};
  return std::any_of(std::begin(glyphs), std::end(glyphs),
                     [&](std::string_view glyph) { return text.find(glyph) != std::string_view::npos; });
}

}  // namespace hv::save
