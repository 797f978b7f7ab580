/*
 * Splits an optional text into prefixed items of one style; an absent text adds nothing to the
 * list.
 */
#include "engine/output_line.hpp"

#include "engine/text_fold.hpp"

namespace hv::engine {

void styled_lines(Lines& out, const std::optional<std::string>& text, LineStyle style, std::string_view prefix) {
  if (!text) return;
  for (const auto piece : split_lines(*text)) out.push_back(TextLine{std::string(prefix) + std::string(piece), style});
}

}  // namespace hv::engine
