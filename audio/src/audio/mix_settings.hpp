#pragma once

#include <atomic>
#include <cstdint>

namespace hv::audio {

// Settings shared between the game and the sound threads. Each field has one writer and is read without a lock;
// the mixer samples the whole record once per block, so a change is heard from the next block on.
struct MixSettings {
  std::atomic<float> master{1.0f};   // overall gain, 0..1
  std::atomic<float> music{1.0f};    // gain of the bed and of the themes, 0..1
  std::atomic<float> effects{1.0f};  // gain of the effects, 0..1
  std::atomic<std::int32_t> stage{0};  // the game's stage 0..3; drives the bed
  std::atomic<float> intensity{0.0f};  // 0..1, how alarming the moment is
  std::atomic<bool> enabled{true};     // sound on at all
  std::atomic<bool> binaural{true};    // the binaural layer instead of the two lowest drone partials
  std::atomic<bool> reduce_effects{false};  // a gentler binaural layer
  std::atomic<bool> music_on{true};    // themes and the pad and bell score may play
  std::atomic<bool> hold{false};       // keep the whole output silent until cleared
  std::atomic<bool> quiet{false};      // fade the bed out, and back in when cleared
};

// A gain as the engine uses it: within [0, 1], and 0 for NaN, which would otherwise poison every smoothed gain
// it touches for good.
inline float unit_gain(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

}  // namespace hv::audio
