#include "audio/engine_status.hpp"

namespace hv::audio {

void EngineStatus::wake() {
  // Taking the mutex orders the flag written before the call with the sleeper's check of it.
  { std::lock_guard lock(wake_mutex_); }
  wake_.notify_all();
}

void EngineStatus::raise_stream_error() {
  stream_error.store(true);
  wake();
}

void EngineStatus::sleep(std::chrono::milliseconds slice, bool on_error) {
  std::unique_lock lock(wake_mutex_);
  wake_.wait_for(lock, slice, [&] { return stop.load() || (on_error && stream_error.load()); });
}

}  // namespace hv::audio
