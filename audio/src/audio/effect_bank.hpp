#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "audio/sound_types.hpp"
#include "audio/synth.hpp"

namespace hv::audio {

enum class Source : std::uint8_t { Sine, Triangle, Square, Noise };

// One layer of an effect as the sound design gives it.
struct LayerSpec {
  Source source = Source::Sine;
  double hz = 0.0;  // oscillators
  double seconds = 0.0;
  float gain = 0.0f;
  double attack = 0.0;
  double exponent = 1.0;
  double offset = 0.0;  // start within the effect, in seconds
  double sweep = 0.0;   // oscillators
  std::uint64_t seed = 0;   // noise
  float smoothing = 1.0f;   // noise
  Crush crush{};            // applied to this layer alone

  constexpr LayerSpec at(double start) const {
    LayerSpec copy = *this;
    copy.offset = start;
    return copy;
  }
  constexpr LayerSpec sweeping(double amount) const {
    LayerSpec copy = *this;
    copy.sweep = amount;
    return copy;
  }
  constexpr LayerSpec crushed(Crush with) const {
    LayerSpec copy = *this;
    copy.crush = with;
    return copy;
  }
};

// The layers of one variant of an effect: a variant changes the pitch of an effect's oscillators (from its
// pitch list) and adds its number to the seed of its noise.
std::vector<LayerSpec> effect_layers(SoundId id, std::uint64_t variant);

// The finished buffer of one variant.
SampleBuffer synthesize_effect(SoundId id, std::uint64_t variant);

// Every variant of every effect, in id order. Deterministic: two builds are identical.
using EffectBank = std::array<std::vector<SampleBuffer>, kSoundCount>;
EffectBank build_effect_bank();

}  // namespace hv::audio
