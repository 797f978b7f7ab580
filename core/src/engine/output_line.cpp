#include "engine/output_line.hpp"

namespace hv::engine {

void styled_lines(Lines& out, const std::optional<std::string>& text, LineStyle style, std::string_view prefix) {
  if (!text) return;
  std::string_view rest = *text;
  for (;;) {
    const auto cut = rest.find('\n');
    std::string piece(prefix);
    piece += rest.substr(0, cut);
    out.push_back(TextLine{std::move(piece), style});
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
}

}  // namespace hv::engine
