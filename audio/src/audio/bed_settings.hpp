#pragma once

#include <cstdint>

namespace hv::audio {

// What the bed reads of the mix settings, copied once per block.
struct BedSettings {
  std::int32_t stage = 0;
  float intensity = 0.0f;  // already in [0, 1]
  bool binaural = true;
  bool reduce_effects = false;
  bool music_on = true;
};

// The stage as an index into the bed's tables.
constexpr std::size_t stage_index(std::int32_t stage) {
  return stage < 0 ? 0 : (stage > 3 ? 3 : static_cast<std::size_t>(stage));
}

// Length of the mixer's block: per-block work (commands, settings, trigonometry) is spread over this many frames.
inline constexpr std::size_t kBlockFrames = 512;

}  // namespace hv::audio
