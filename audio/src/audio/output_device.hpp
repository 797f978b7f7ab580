#pragma once

#include <memory>

#include "audio/engine_status.hpp"
#include "audio/mix_settings.hpp"
#include "audio/output_stage.hpp"

namespace hv::audio {

// An open output stream; destroying it stops it and releases the device.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // Called by the audio output thread between its sleeps: notices a lost device that sent no event.
  virtual void check(EngineStatus&) {}
};

// What the engine needs of the system's audio output: a stream on the default device, in the device's own
// format and rate, whose data callback pulls from the stage and whose error callback raises
// `EngineStatus::raise_stream_error` when the device is gone.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Opens and starts a stream; none when there is no device or it cannot be opened.
  virtual std::unique_ptr<OutputStream> open(OutputStage& stage, EngineStatus& status) = 0;
};

}  // namespace hv::audio
