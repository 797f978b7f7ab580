/*
 * Producer side of the engine: commands and plays go, under the record's mutex, into the ring that
 * the mixer drains. queue_command takes that mutex itself and must not be called while it is held,
 * whereas queue_play_locked relies on the caller holding it.
 */
#include "audio/engine_record.hpp"

#include <utility>

namespace hv::audio {

bool queue_command(EngineRecord& record, SoundCommand&& command) {
  std::lock_guard lock(record.mutex);
  return record.ring->push(std::move(command));
}

bool queue_play_locked(EngineRecord& record, SoundId id, std::optional<std::uint64_t> variant,
                       std::chrono::nanoseconds min_interval, MonotonicClock::time_point now) {
  auto& last = record.last_play[static_cast<std::uint8_t>(id)];
  if (min_interval.count() != 0 && last) {
    // A clock that reads earlier than the stored time counts as no time at all.
    const auto elapsed = now > *last ? now - *last : MonotonicClock::duration::zero();
    // The interval is capped at one second: with min_interval at 5 s, a play 1.2 s after the last
    // one goes through.
    if (elapsed < std::chrono::seconds(1) && elapsed < min_interval) return false;
  }
  last = now;
  const std::uint64_t picked = variant ? *variant : draw_variant(record.generator);
  return record.ring->push(PlayCommand{id, picked % variant_count(id)});
}

std::uint64_t draw_variant(std::uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state >> 33;
}

std::uint64_t variant_seed(std::chrono::system_clock::time_point now) {
  const auto since_epoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  if (since_epoch < 0) return 0x9E3779B97F4A7C15ULL;
  return static_cast<std::uint64_t>(since_epoch) | 1;
}

}  // namespace hv::audio
