/*
 * Finds the command word nearest to a mistyped one. did_you_mean filters the suggestion words by
 * what the chapter has, measures each with edit_distance and keeps the closest; on a tie the
 * earlier word stays, so the order of suggestion_words matters.
 */
#include "engine/did_you_mean.hpp"

#include <algorithm>
#include <vector>

#include "engine/command_tables.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {

std::size_t edit_distance(std::u32string_view a, std::u32string_view b, std::size_t limit) {
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  // The gap in length is a lower bound on the edits: lengths 4 and 7 with a limit of 2 return 3
  // without building a row.
  if (gap > limit) return limit + 1;
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::optional<std::string> did_you_mean(std::string_view typed, bool has_desktop, bool has_networks) {
  const std::string lowered = lower_case(typed);
  const auto points = code_points(lowered);
  const std::u32string word(points.begin(), points.end());
  if (word.size() <= 2) return std::nullopt;
  // Swapped letters cost two edits, so hlep still reaches help, while a three-letter word is
  // allowed one.
  const std::size_t allowed = word.size() == 3 ? 1 : 2;
  std::optional<std::string> best;
  std::size_t best_distance = allowed + 1;
  for (const std::string_view candidate : suggestion_words()) {
    if (!has_desktop && is_desktop_word(candidate)) continue;
    if (!has_networks && is_network_command(candidate)) continue;
    if (candidate == lowered) continue;
    const std::u32string other(candidate.begin(), candidate.end());
    const std::size_t distance = edit_distance(word, other, allowed);
    if (distance <= allowed && distance < best_distance) {
      best = std::string(candidate);
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace hv::engine
