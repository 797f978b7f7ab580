/*
 * Renders the low half of the bed: stage-dependent partials, an intensity pulse, filtered noise
 * and one tone per ear. Targets and rotator angles are set once per block, which keeps
 * trigonometry out of the sample loop; that loop then glides the levels towards their targets.
 * Samples are assigned, not added, so anything layered on top has to be rendered afterwards.
 * Phases and levels live in the state, so the sound carries on across block edges.
 */
#include "audio/drone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_types.hpp"

namespace hv::audio {

namespace {

struct Partial {
  double hz;
  float level;
  std::int32_t from_stage;
};

constexpr std::array<Partial, kDronePartials> kPartials{{
    {55.0, 0.16f, 0},
    {110.0, 0.045f, 0},
    {82.41, 0.06f, 1},
    {220.0, 0.035f, 2},
    {329.63, 0.022f, 2},
    {261.63, 0.018f, 3},
    {493.88, 0.012f, 3},
    {659.25, 0.008f, 3},
}};

struct StageSound {
  double binaural_base;
  double binaural_beat;
  float noise_level;
};

constexpr std::array<StageSound, 4> kStages{{
    {110.0, 2.0, 0.035f},
    {110.0, 5.0, 0.015f},
    {164.81, 10.0, 0.015f},
    {220.0, 40.0, 0.015f},
}};

constexpr double kLfoStep = 0.005106334725834839;       // 0.07 Hz at one step per block
constexpr double kBinauralGlide = 0.023219954648526078;  // 1024 / 44,100 of the way per block
constexpr float kSilent = 0.00001f;

double radians_per_sample(double hz) { return 2.0 * std::numbers::pi * hz / kSampleRate; }

}  // namespace

void render_drone(DroneState& drone, const BedSettings& settings, std::span<float> left, std::span<float> right) {
  const auto& stage = kStages[stage_index(settings.stage)];

  const double lfo = drone.lfo_phase;
  drone.lfo_phase += kLfoStep;
  // From stage 2 on, the partials swing between 0.70 and 1.0 of their level, one cycle in about 14
  // seconds. Pulse and noise join the sum later and are not affected.
  const float tremolo = settings.stage > 1 ? static_cast<float>(0.85 + 0.15 * std::sin(lfo)) : 1.0f;

  std::array<bool, kDronePartials> sounding{};
  for (std::size_t k = 0; k < kDronePartials; ++k) {
    const auto& partial = kPartials[k];
    // With the binaural layer on, it takes the place of the two lowest partials.
    const bool off = settings.stage < partial.from_stage || (settings.binaural && partial.from_stage == 0);
    drone.target[k] = off ? 0.0f : partial.level;
    // Skips a partial only when its fade-out has ended. One with a target above zero goes on even
    // from amplitude 0, or it could never fade in.
    if (drone.target[k] == 0.0f && drone.amplitude[k] < kSilent) {
      drone.amplitude[k] = 0.0f;
      continue;
    }
    sounding[k] = true;
    const double wobble = 1.0 + 0.002 * std::sin(static_cast<double>(k + 1) * lfo);
    drone.partials[k].set_angle(wobble * radians_per_sample(partial.hz));
  }

  const double beat = settings.reduce_effects ? std::min(stage.binaural_beat, 10.0) : stage.binaural_beat;
  const float level_target = settings.binaural ? (settings.reduce_effects ? 0.06f : 0.1f) : 0.0f;
  // Intensity pulls the beat towards 11-15 Hz.
  const double pull = std::min(1.5 * static_cast<double>(drone.smoothed_intensity), 1.0);
  // From an intensity of 2/3 the pull is 1 and the stage's own beat drops out. At stage 0 with
  // intensity 0.5 and the sine at 0, the pull is 0.75 and the result 0.75 * (13 - 2) + 2 = 10.25
  // Hz.
  const double wanted_beat = pull * (2.0 * std::sin(3.0 * lfo) + 13.0 - beat) + beat;
  drone.binaural_base += (stage.binaural_base - drone.binaural_base) * kBinauralGlide;
  drone.binaural_beat += (wanted_beat - drone.binaural_beat) * kBinauralGlide;
  // Each ear takes half the beat: base 110 and beat 2 give 109 Hz left and 111 Hz right.
  drone.ear_left.set_angle(radians_per_sample(drone.binaural_base - drone.binaural_beat / 2.0));
  drone.ear_right.set_angle(radians_per_sample(drone.binaural_base + drone.binaural_beat / 2.0));

  for (std::size_t f = 0; f < left.size(); ++f) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < kDronePartials; ++k) {
      if (!sounding[k]) continue;
      const double value = drone.partials[k].advance();
      // A time constant of 25,000 samples, about 0.57 s, so a stage change fades in or out instead
      // of clicking.
      drone.amplitude[k] += (drone.target[k] - drone.amplitude[k]) * 0.00004f;
      sum += static_cast<float>(value) * drone.amplitude[k];
    }
    sum *= tremolo;

    drone.smoothed_intensity += (settings.intensity - drone.smoothed_intensity) * 0.00005f;
    const float intensity = drone.smoothed_intensity;
    if (intensity > 0.001f) {
      const auto throb = static_cast<float>(drone.pulse.advance());
      const auto swell = static_cast<float>(drone.pulse_swell.advance());
      sum += (0.4f + 0.6f * (0.5f + 0.5f * swell)) * (throb * 0.12f * intensity);
    }

    drone.noise_lowpass += (drone.noise.white() - drone.noise_lowpass) * 0.08f;
    const float mono = stage.noise_level * drone.noise_lowpass + sum;

    // After the layer is switched off the ear tones keep running until their level has faded; from
    // then on both channels get the same sample.
    if (settings.binaural || drone.binaural_level > kSilent) {
      drone.binaural_level += (level_target - drone.binaural_level) * 0.00004f;
      left[f] = static_cast<float>(drone.ear_left.advance()) * drone.binaural_level + mono;
      right[f] = static_cast<float>(drone.ear_right.advance()) * drone.binaural_level + mono;
    } else {
      left[f] = mono;
      right[f] = mono;
    }
  }
  if (!settings.binaural && drone.binaural_level <= kSilent) drone.binaural_level = 0.0f;

  for (auto& partial : drone.partials) partial.renormalise();
  for (auto* rotator : {&drone.pulse, &drone.pulse_swell, &drone.ear_left, &drone.ear_right}) rotator->renormalise();
}

}  // namespace hv::audio
