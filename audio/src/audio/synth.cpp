/*
 * Renders oscillator and noise layers as mono float buffers, coarsens them on request and sums
 * them at time offsets. Both layer functions shape their signal with the same envelope, which
 * works on the position as a fraction of the layer, so a longer layer stretches its attack too.
 */
#include "audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "audio/noise.hpp"

namespace hv::audio {

namespace {

double waveform(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::Sine: return std::sin(phase);
    // The arcsine folds the phase into -pi/2 to pi/2, and 2/pi scales that to a triangle between
    // -1 and 1.
    case Waveform::Triangle: return 2.0 * std::asin(std::sin(phase)) / std::numbers::pi;
    case Waveform::Square: return std::sin(phase) >= 0.0 ? 1.0 : -1.0;
  }
  return 0.0;
}

}  // namespace

std::size_t samples_for(double seconds) {
  const double samples = seconds * kSampleRate;
  return samples > 0.0 ? static_cast<std::size_t>(samples) : 0;
}

double envelope(double t, double attack, double exponent) {
  // With an attack of 0 this test fails even at t = 0, so the division by zero is not reached.
  // Example for the fall: attack 0.25, exponent 2 and t = 0.625 give 1 - 0.375 / 0.75 = 0.5,
  // squared 0.25.
  if (t < attack) return t / attack;
  return std::pow(1.0 - (t - attack) / (1.0 - attack), exponent);
}

SampleBuffer oscillator_layer(const Oscillator& osc, std::size_t samples) {
  SampleBuffer out(samples);
  const double n = static_cast<double>(samples);
  const double step = 2.0 * std::numbers::pi * osc.hz / kSampleRate;
  double phase = 0.0;
  for (std::size_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / n;
    // The phase moves before it is read, so the first sample already sits one step in.
    phase += step * (1.0 + osc.sweep * t);
    out[i] = static_cast<float>(waveform(osc.wave, phase)) * osc.gain *
             static_cast<float>(envelope(t, osc.attack, osc.exponent));
  }
  return out;
}

SampleBuffer noise_layer(const Noise& noise, std::size_t samples) {
  SampleBuffer out(samples);
  const double n = static_cast<double>(samples);
  Lcg generator{noise.seed};
  float lowpass = 0.0f;
  for (std::size_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / n;
    // A one-pole low-pass: the value moves the fraction `smoothing` of the way towards the new
    // noise sample.
    lowpass += (generator.white() - lowpass) * noise.smoothing;
    out[i] = lowpass * noise.gain * static_cast<float>(envelope(t, noise.attack, noise.exponent));
  }
  return out;
}

void crush(SampleBuffer& buffer, const Crush& crush) {
  if (crush.step == 0) return;
  float held = 0.0f;
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // With 4 levels, 0.3 becomes 1.2, rounds to 1 and is held as 0.25.
    if (i % crush.step == 0) held = std::round(buffer[i] * crush.levels) / crush.levels;
    buffer[i] = held;
  }
}

void add_into(SampleBuffer& into, std::span<const float> from, std::size_t at) {
  // Growing may reallocate, so it comes before the iterators are taken, and `from` must not view
  // `into`.
  if (into.size() < at + from.size()) into.resize(at + from.size(), 0.0f);
  std::transform(from.begin(), from.end(), into.begin() + static_cast<std::ptrdiff_t>(at),
                 into.begin() + static_cast<std::ptrdiff_t>(at), std::plus<>{});
}

SampleBuffer mix_layers(std::span<const SampleBuffer> layers, std::span<const double> offsets) {
  SampleBuffer out;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    add_into(out, layers[i], samples_for(i < offsets.size() ? offsets[i] : 0.0));
  }
  return out;
}

}  // namespace hv::audio
