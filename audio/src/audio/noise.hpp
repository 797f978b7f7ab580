#pragma once

#include <cstdint>

namespace hv::audio {

// The 64-bit linear congruential generator behind every noise source and every random choice of the bed.
// Fixed seeds make every buffer and every bed the same from run to run.
struct Lcg {
  std::uint64_t state;

  std::uint64_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state;
  }

  // Uniform in [-1, 1): the top 53 bits of the new state, read as signed.
  float white() {
    const auto bits = static_cast<std::int64_t>(next()) >> 11;
    return static_cast<float>(bits) * 0x1p-52f;
  }
};

}  // namespace hv::audio
