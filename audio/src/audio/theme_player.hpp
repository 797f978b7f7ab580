#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/engine_record.hpp"
#include "audio/mix_settings.hpp"
#include "audio/sound_types.hpp"

namespace hv::audio {

// Shared by the engine and every theme thread: themes once composed, and the generation that tells a thread
// whether its request is still the newest.
struct ThemeState {
  std::mutex mutex;
  std::array<SharedBuffer, kThemeCount> cache{};
  std::atomic<std::uint64_t> generation{0};
};

// The body of a theme thread: takes each listed theme from the cache or composes it (outside every lock), then
// hands the buffers to the mixer, unless a newer request or a music stop came meanwhile. Answers whether it
// posted.
bool theme_thread_main(std::vector<ThemeKind> play_list, std::shared_ptr<ThemeState> themes,
                       std::shared_ptr<const MixSettings> settings, std::shared_ptr<EngineRecord> record,
                       std::uint64_t generation);

}  // namespace hv::audio
