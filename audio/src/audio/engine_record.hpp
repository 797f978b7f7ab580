#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "audio/command_ring.hpp"
#include "audio/sound_types.hpp"

namespace hv::audio {

using MonotonicClock = std::chrono::steady_clock;

// What the game's threads share under the engine mutex: the producer end of the command ring, when each effect
// was last accepted, and the generator that picks random variants.
struct EngineRecord {
  std::mutex mutex;
  std::shared_ptr<CommandRing> ring;
  std::array<std::optional<MonotonicClock::time_point>, 256> last_play{};  // by id byte
  std::uint64_t generator = 0;
};

// Pushes one command under the engine mutex; false when the ring is full and the command was dropped.
bool queue_command(EngineRecord& record, SoundCommand&& command);

// The steps of a play once the engine mutex is held and the clock read: the minimum interval since the last
// accepted play of the id (none when zero), then the variant (given, or drawn), then the push. False when the
// play was skipped or lost to a full ring.
bool queue_play_locked(EngineRecord& record, SoundId id, std::optional<std::uint64_t> variant,
                       std::chrono::nanoseconds min_interval, MonotonicClock::time_point now);

// Advances the xorshift generator and answers its state shifted right by 33.
std::uint64_t draw_variant(std::uint64_t& state);

// The generator's seed: nanoseconds since 1970 with the lowest bit set, so the state is never zero.
std::uint64_t variant_seed(std::chrono::system_clock::time_point now);

}  // namespace hv::audio
