#pragma once

#include <cstdint>
#include <vector>

#include "render_request.hpp"

namespace hv::sound_tool {

// Renders the request offline through the mixer and the device path's conversion: interleaved 16-bit stereo
// at 44,100 Hz. An effect or a theme is rendered alone, without the background bed.
std::vector<std::int16_t> render(const RenderRequest& request);

}  // namespace hv::sound_tool
