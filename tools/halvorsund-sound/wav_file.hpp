#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hv::sound_tool {

// Writes interleaved 16-bit stereo samples at 44,100 Hz as a PCM WAV file. False when the file cannot be written.
bool write_wav(const std::string& path, std::span<const std::int16_t> interleaved);

}  // namespace hv::sound_tool
