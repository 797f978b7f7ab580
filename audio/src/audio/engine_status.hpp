#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace hv::audio {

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
