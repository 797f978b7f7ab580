/*
 * Turns the state of the presence into lines of dots. The first two cues share a field that fills
 * with presence_weight, while the later cues have fixed pictures; a line naming the cue follows in
 * both cases.
 */
#include "engine/presence.hpp"

#include <algorithm>
#include <span>

#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

// Holds 17 "{}" slots, filled left to right and top to bottom. lighting_rank has one entry per
// slot in that order, so the two must change together.
constexpr std::string_view growing_field[] = {
    "      ·  {}  ·",
    "   {}  {}  {}  {}  {}",
    "·  {}  {}  {}  {}  {}  ·",
    "   {}  {}  {}  {}  {}",
    "      ·  {}  ·",
};
// A slot lights once the number of lit dots exceeds its rank. Rank 0 is the middle slot of the
// middle row, with 1 and 2 beside it, so the light spreads from the centre.
constexpr int lighting_rank[] = {15, 11, 5, 3, 6, 12, 9, 1, 0, 2, 10, 13, 7, 4, 8, 14, 16};

constexpr std::string_view opens_picture[] = {"·        ·        ·", "    ●    ●    ●", "●    ●   ●   ●    ●",
                                              "    ●    ●    ●", "·        ·        ·"};
constexpr std::string_view twin_picture[] = {"   ·  ●  ·        ▪  ■  ▪", "●  ●  ●  ●  ●  ■  ■  ■  ■  ■",
                                             "   ·  ●  ·        ▪  ■  ▪"};
constexpr std::string_view spreads_picture[] = {"●        ·            ●      ·", "     ·        ●   ·        ●",
                                                "●   ·      ●        ·    ●"};
constexpr std::string_view fades_picture[] = {"      ·  ·  ·", "   ·  ·  ·  ·  ·", "·  ·  ·  ●  ·  ·  ·",
                                              "   ·  ·  ·  ·  ·", "      ·  ·  ·"};
constexpr std::string_view rekindles_picture[] = {"         ●"};

// Indexed by cue value minus 2, so the order has to follow presence_names from "opens" onwards.
constexpr std::span<const std::string_view> fixed_pictures[] = {opens_picture, twin_picture, spreads_picture,
                                                                fades_picture, rekindles_picture};

constexpr std::string_view echo_names[] = {"echo.v1", "echo.v2", "echo.v3", "echo.v4", "echo.v5", "echo.v6"};
constexpr std::pair<std::string_view, std::string_view> reached_marks[] = {
    {"carta", "salva"},  {"mingau", "alimentado"}, {"gato", "fase7"},    {"marina", "aliada"},
    {"lucas", "aliado"}, {"sentinel", "junto"},    {"nome", "devolvido"}, {"palavra", "sonho"},
};

void growing_lines(Lines& out, std::int64_t weight) {
  // Weight 0 lights 3 dots, weight 4 lights 11, and 7 or more lights all 17. Limiting the weight
  // first also keeps the doubling from overflowing.
  const std::int64_t lit = std::min<std::int64_t>(17, 3 + 2 * std::min<std::int64_t>(weight, 7));
  int dot = 0;
  for (const std::string_view line : growing_field) {
    std::string drawn;
    for (std::size_t at = 0; at < line.size();) {
      if (line.compare(at, 2, "{}") == 0) {
        drawn += lighting_rank[dot++] < lit ? "●" : "·";
        at += 2;
      } else {
        // Copies byte by byte; the multi-byte dots come through whole because the search for "{}"
        // only matches ASCII bytes.
        drawn += line[at++];
      }
    }
    out.push_back(TextLine{std::move(drawn), LineStyle::ruri});
  }
}

}  // namespace

std::int64_t presence_weight(const GameState& state) {
  const auto known = known_names(state);
  std::int64_t weight = 0;
  for (const auto name : echo_names) weight += known.count(std::string(name)) ? 1 : 0;
  for (const auto& [mark, value] : reached_marks) {
    auto it = state.marks.find(std::string(mark));
    // The mark must hold exactly this value; being set to something else adds nothing.
    if (it != state.marks.end() && it->second == value) ++weight;
  }
  return weight + static_cast<std::int64_t>(state.memories.size());
}

Lines presence_lines(const GameState& state, std::uint8_t value, bool picture) {
  Lines out;
  // A value past the end is treated as the last cue, which keeps both the name and the picture
  // index in range.
  const std::size_t index = std::min<std::size_t>(value, presence_names.size() - 1);
  if (picture) {
    if (index <= 1) {
      growing_lines(out, presence_weight(state));
    } else {
      for (const auto line : fixed_pictures[index - 2]) out.push_back(TextLine{std::string(line), LineStyle::ruri});
    }
  }
  out.push_back(emit_line(state, std::string(key::presence_prefix) + std::string(presence_names[index]), LineStyle::sys));
  return out;
}

Lines ruri_word(const GameState& state) {
  if (!state.presence) return {TextLine{"› " + emit_text(state, key::presence_not_yet), LineStyle::ruri}};
  return presence_lines(state, *state.presence, true);
}

}  // namespace hv::engine
