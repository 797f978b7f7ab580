#include "audio/command_ring.hpp"

#include <utility>

namespace hv::audio {

bool CommandRing::push(SoundCommand&& command) {
  const auto written = written_.load(std::memory_order_relaxed);
  if (written - read_.load(std::memory_order_acquire) >= kCapacity) return false;
  // Swapping, rather than move-assigning, leaves the slot's previous (already consumed) contents in `command`,
  // released when it goes out of scope here.
  slots_[written % kCapacity].swap(command);
  written_.store(written + 1, std::memory_order_release);
  return true;
}

std::optional<SoundCommand> CommandRing::pop() {
  const auto read = read_.load(std::memory_order_relaxed);
  if (read == written_.load(std::memory_order_acquire)) return std::nullopt;
  std::optional<SoundCommand> command{std::move(slots_[read % kCapacity])};
  read_.store(read + 1, std::memory_order_release);
  return command;
}

}  // namespace hv::audio
