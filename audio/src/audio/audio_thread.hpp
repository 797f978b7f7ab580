#pragma once

#include <chrono>
#include <memory>

#include "audio/engine_status.hpp"
#include "audio/mix_settings.hpp"
#include "audio/mixer.hpp"
#include "audio/output_device.hpp"

namespace hv::audio {

struct ReopenTiming {
  std::chrono::milliseconds slice{250};          // longest sleep between looks at the flags
  std::chrono::milliseconds after_error{500};    // a stream that failed is reopened this much later
  std::chrono::milliseconds after_failure{3000}; // an open that failed is retried this much later
};

// The audio output thread: keeps a stream open on the default device for as long as the engine lives, and
// reopens it after the device goes away or an open fails. Leaves as soon as `stop` is seen.
void audio_thread_main(std::unique_ptr<Mixer> mixer, std::shared_ptr<EngineStatus> status,
                       std::unique_ptr<OutputDevice> device, ReopenTiming timing);

}  // namespace hv::audio
