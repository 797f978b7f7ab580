#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/sound_types.hpp"

namespace hv::audio {

enum class Waveform : std::uint8_t { Sine, Triangle, Square };

// A steady or sweeping oscillator with an attack-decay envelope.
struct Oscillator {
  Waveform wave = Waveform::Sine;
  double hz = 0.0;
  double sweep = 0.0;  // relative pitch change over the layer: -0.5 ends an octave lower
  float gain = 0.0f;
  double attack = 0.0;    // fraction of the layer spent rising
  double exponent = 1.0;  // shape of the fall: 1 a straight line, 2 a square
};

// Low-passed white noise with an attack-decay envelope.
struct Noise {
  std::uint64_t seed = 0;
  float smoothing = 1.0f;  // 1 is raw white noise, smaller is darker
  float gain = 0.0f;
  double attack = 0.0;
  double exponent = 1.0;
};

// Sample and hold with quantising: every `step` samples one value, rounded to a multiple of 1/`levels`.
struct Crush {
  std::size_t step = 0;  // 0: no crushing
  float levels = 0.0f;
};

// Samples in `seconds` at the engine's rate, truncated; nothing for negative times.
std::size_t samples_for(double seconds);

// Rises linearly to 1 over the attack fraction, then falls to 0 along (1 - x)^exponent. `t` is in [0, 1).
double envelope(double t, double attack, double exponent);

SampleBuffer oscillator_layer(const Oscillator& osc, std::size_t samples);
SampleBuffer noise_layer(const Noise& noise, std::size_t samples);
void crush(SampleBuffer& buffer, const Crush& crush);

// Sums layers, each from its offset in seconds (missing offsets are 0), into one buffer as long as the
// furthest layer reaches.
SampleBuffer mix_layers(std::span<const SampleBuffer> layers, std::span<const double> offsets);

// Adds `from` into `into` starting at sample `at`, growing `into` with zeros as needed.
void add_into(SampleBuffer& into, std::span<const float> from, std::size_t at);

}  // namespace hv::audio
