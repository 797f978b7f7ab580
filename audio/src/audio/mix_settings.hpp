#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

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

// Flags between the engine handle and the audio output thread.
struct EngineStatus {
  std::atomic<bool> stop{false};             // the engine is being dropped
  std::atomic<bool> stream_error{false};     // the device is gone or the stream must be rebuilt
  std::atomic<bool> running{false};          // an output stream is open
  std::atomic<bool> first_open_done{false};  // the first attempt to open the device has finished

  // Wakes the audio output thread early from its sleep.
  void wake();
  // What the stream's error callback does when the device is gone or the stream must be rebuilt.
  void raise_stream_error();
  // Sleeps at most `slice`, or less once `stop` (or, when `on_error`, `stream_error`) is set.
  void sleep(std::chrono::milliseconds slice, bool on_error);

 private:
  std::mutex wake_mutex_;
  std::condition_variable wake_;
};

}  // namespace hv::audio
