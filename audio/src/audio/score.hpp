#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "audio/bed_settings.hpp"
#include "audio/noise.hpp"
#include "audio/rotator.hpp"

namespace hv::audio {

inline constexpr std::size_t kPadNotes = 5;
inline constexpr std::size_t kBells = 4;
inline constexpr std::size_t kEchoSamples = 18'522;  // 0.42 s

// One chord of the pad: two slightly detuned oscillators per note.
struct PadBank {
  std::array<Rotator, 2 * kPadNotes> oscillators{};
  std::size_t notes = 0;
  float level = 0.0f;
  float gain = 0.0f;
  float target = 0.0f;
};

struct Bell {
  Rotator tone{};
  Rotator overtone{};
  float amplitude = 0.0f;
  float pan = 0.5f;
};

// The upper half of the bed: slow pad chords that cross-fade between two banks, and at the higher stages sparse
// bell notes through a ping-pong echo.
struct ScoreState {
  std::array<PadBank, 2> banks{};
  std::size_t current_bank = 1;
  std::size_t chord_index = 0;
  double chord_timer = 0.0;  // seconds
  std::int32_t last_pad_stage = -1;
  double pad_lfo_phase = 0.0;
  std::array<Bell, kBells> bells{};
  std::size_t next_bell = 0;
  double bell_timer = 2.0;  // seconds
  Lcg random{1717};
  std::vector<float> echo_left = std::vector<float>(kEchoSamples, 0.0f);
  std::vector<float> echo_right = std::vector<float>(kEchoSamples, 0.0f);
  std::size_t echo_index = 0;
  std::uint64_t tail = 0;  // samples the echo still rings after everything else fell silent
  std::uint64_t bells_struck = 0;
};

// Adds one block of the score to `left` and `right`. `intensity` is the drone's smoothed intensity.
void render_score(ScoreState& score, const BedSettings& settings, float intensity, std::span<float> left,
                  std::span<float> right);

}  // namespace hv::audio
