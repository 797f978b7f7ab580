#pragma once

#include <memory>

#include "audio/output_device.hpp"

namespace hv::audio {

// The system's default output device through SDL's audio subsystem alone (no window, no video). Each open
// starts the subsystem afresh, so a reopen finds the device that is the default by then.
std::unique_ptr<OutputDevice> make_sdl_output_device();

}  // namespace hv::audio
