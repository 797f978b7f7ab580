#pragma once

// Small texts the screens build from the campaign's progress.

#include <cstdint>
#include <string>
#include <string_view>

namespace hv::save {

// min(found, total) filled diamonds, then the missing ones hollow, separated
// by single blanks: "◆ ◆ ◇ ◇".
std::string endings_meter(std::uint64_t found, std::uint64_t total);

// Whether the text holds one of the status glyphs "·", "●", "▪", "■".
bool contains_glyph(std::string_view text);

}  // namespace hv::save
