/*
 * Looks effects up by name and turns pause lengths into sample counts for the mixer's hold
 * command.
 */
#include "audio/sound_types.hpp"

#include <cmath>
#include <limits>

namespace hv::audio {

namespace {

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII A to Z alone, so the match does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<SoundId> sound_by_name(std::string_view name) {
  for (std::size_t i = 0; i < kSounds.size(); ++i) {
    if (same_letters(kSounds[i].name, name)) return static_cast<SoundId>(i);
  }
  return std::nullopt;
}

HoldCommand hold_for_seconds(double seconds) {
  const double samples = seconds * kSampleRate;
  // The negated test also catches NaN, for which every comparison is false.
  if (!(samples > 0.0)) return {0};
  constexpr double kMax = static_cast<double>(std::numeric_limits<std::uint64_t>::max());
  // As a double, kMax rounds up to 2^64, so >= keeps the cast below in range.
  if (samples >= kMax) return {std::numeric_limits<std::uint64_t>::max()};
  return {static_cast<std::uint64_t>(samples)};
}

}  // namespace hv::audio
