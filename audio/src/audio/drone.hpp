#pragma once

#include <array>
#include <span>

#include "audio/bed_settings.hpp"
#include "audio/noise.hpp"
#include "audio/rotator.hpp"

namespace hv::audio {

inline constexpr std::size_t kDronePartials = 8;

// The lower half of the bed: drone partials that grow richer with the stage, the binaural pair, the pulse that
// swells with intensity, and soft noise.
struct DroneState {
  double lfo_phase = 0.0;
  std::array<float, kDronePartials> amplitude{};
  std::array<float, kDronePartials> target{};
  std::array<Rotator, kDronePartials> partials{};
  Rotator pulse{1.0, 0.0, 0.9999655380296978, 0.00830197283643903};         // 58.27 Hz
  Rotator pulse_swell{1.0, 0.0, 0.9999999508755252, 0.0003134468809398131};  // 2.2 Hz
  Rotator ear_left{};
  Rotator ear_right{};
  double binaural_base = 110.0;  // Hz, smoothed
  double binaural_beat = 2.0;    // Hz, smoothed
  float binaural_level = 0.0f;
  float smoothed_intensity = 0.0f;
  float noise_lowpass = 0.0f;
  Lcg noise{42};
};

// Writes one block of the drone into `left` and `right`.
void render_drone(DroneState& drone, const BedSettings& settings, std::span<float> left, std::span<float> right);

}  // namespace hv::audio
