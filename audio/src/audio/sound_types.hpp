#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace hv::audio {

// Every buffer of the engine is mono or stereo 32-bit float at this rate.
inline constexpr std::uint32_t kSampleRate = 44'100;

// The fifteen synthesised effects.
enum class SoundId : std::uint8_t {
  Click = 0,
  Blip = 1,
  Tick = 2,
  Chime = 3,
  Arpeggio = 4,
  Buzz = 5,
  Glitch = 6,
  Bright = 7,
  Drop = 8,
  Chord = 9,
  Fall = 10,
  Sparkle = 11,
  Note = 12,
  Thud = 13,
  Arrival = 14,
};
inline constexpr std::size_t kSoundCount = 15;

struct SoundInfo {
  std::string_view name;
  std::uint8_t variants;
};

inline constexpr std::array<SoundInfo, kSoundCount> kSounds{{
    {"Click", 5}, {"Blip", 1},    {"Tick", 1},  {"Chime", 1},   {"Arpeggio", 1},
    {"Buzz", 1},  {"Glitch", 1},  {"Bright", 1}, {"Drop", 1},    {"Chord", 1},
    {"Fall", 1},  {"Sparkle", 1}, {"Note", 4},   {"Thud", 1},    {"Arrival", 1},
}};

// Number of stored variants of an id byte; an unknown byte has one.
constexpr std::uint64_t variant_count(std::uint8_t id) {
  return id < kSoundCount ? kSounds[id].variants : 1;
}
constexpr std::uint64_t variant_count(SoundId id) { return variant_count(static_cast<std::uint8_t>(id)); }

// The bank slot the mixer plays for an id byte: anything unknown plays Click.
constexpr std::size_t effect_index(std::uint8_t id) { return id < kSoundCount ? id : 0; }

// Effect id by its name, letter case ignored.
std::optional<SoundId> sound_by_name(std::string_view name);

enum class ThemeKind : std::uint8_t { Main = 0, Flee = 1, Sentinel = 2, Expose = 3, Erase = 4 };
inline constexpr std::size_t kThemeCount = 5;

using SampleBuffer = std::vector<float>;
using SharedBuffer = std::shared_ptr<const SampleBuffer>;

// One stereo frame.
struct Frame {
  float left = 0.0f;
  float right = 0.0f;
};

// Commands from the game's threads to the mixer.
struct PlayCommand {
  SoundId id = SoundId::Click;
  std::uint64_t variant = 0;
};
// Silence the whole output for this many samples, then fade back in.
struct HoldCommand {
  std::uint64_t samples = 0;
};
// Play `now`, then `after`.
struct SetThemeCommand {
  SharedBuffer now;
  SharedBuffer after;
};
struct ClearThemeCommand {};

using SoundCommand = std::variant<PlayCommand, HoldCommand, SetThemeCommand, ClearThemeCommand>;

// A story pause of `seconds` as a hold; saturating, and nothing for negative or NaN times.
HoldCommand hold_for_seconds(double seconds);

}  // namespace hv::audio
