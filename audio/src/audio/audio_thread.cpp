/*
 * Runs a loop of opening a stream, watching it and waiting, around one output stage that outlives
 * every stream. An open stream is polled until it reports an error or `stop` is set; the wait
 * before the next attempt depends on whether the open or the stream failed.
 */
#include "audio/audio_thread.hpp"

#include <algorithm>

namespace hv::audio {

namespace {

using SteadyClock = std::chrono::steady_clock;

void wait_until(EngineStatus& status, SteadyClock::time_point due, std::chrono::milliseconds slice) {
  while (!status.stop.load()) {
    const auto now = SteadyClock::now();
    if (now >= due) return;
    // Rounded up, so that 0.4 ms left sleeps 1 ms instead of spinning on a sleep of zero.
    status.sleep(std::min(slice, std::chrono::ceil<std::chrono::milliseconds>(due - now)), false);
  }
}

}  // namespace

void audio_thread_main(std::unique_ptr<Mixer> mixer, std::shared_ptr<EngineStatus> status,
                       std::unique_ptr<OutputDevice> device, ReopenTiming timing) {
  auto stage = std::make_unique<OutputStage>(std::move(mixer));
  while (!status->stop.load()) {
    status->stream_error.store(false);
    // Scoped to one attempt, so the stream always closes before the stage it pulls from.
    auto stream = device->open(*stage, *status);
    status->running.store(stream != nullptr);
    // Set after `running`, and for a failed open too, so whoever waits for it then reads a settled
    // result.
    status->first_open_done.store(true);
    if (status->stop.load()) break;

    auto wait = timing.after_failure;
    if (stream) {
      while (!status->stream_error.load() && !status->stop.load()) {
        status->sleep(timing.slice, true);
        stream->check(*status);
      }
      status->running.store(false);
      stream.reset();
      if (status->stop.load()) break;
      wait = timing.after_error;
    }
    wait_until(*status, SteadyClock::now() + wait, timing.slice);
  }
  status->running.store(false);
}

}  // namespace hv::audio
