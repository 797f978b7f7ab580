#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "audio/sound_types.hpp"

namespace hv::audio {

// Fixed-size first-in first-out queue between one producer (whoever holds the engine mutex) and one consumer
// (the mixer, inside the device callback). Neither side ever waits for the other: a full ring drops the new
// command, an empty ring answers none.
class CommandRing {
 public:
  static constexpr std::size_t kCapacity = 256;

  // Producer side. False when the ring is full: the command is not taken, and its buffers go with the caller's
  // temporary.
  bool push(SoundCommand&& command);

  // Consumer side: the oldest command, or none when the ring is empty.
  std::optional<SoundCommand> pop();

 private:
  std::array<SoundCommand, kCapacity> slots_{};
  // Free-running counters; the slot of a counter is its value modulo the capacity.
  alignas(64) std::atomic<std::uint64_t> written_{0};
  alignas(64) std::atomic<std::uint64_t> read_{0};
};

}  // namespace hv::audio
