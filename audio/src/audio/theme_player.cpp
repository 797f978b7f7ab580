/*
 * Fetches a request's themes from the shared cache, composing the ones it lacks, and posts them to
 * the mixer as one command.
 */
#include "audio/theme_player.hpp"

#include <utility>

#include "audio/theme.hpp"

namespace hv::audio {

namespace {

SharedBuffer cached_or_composed(ThemeState& themes, ThemeKind kind) {
  const auto slot = static_cast<std::size_t>(kind) % kThemeCount;
  {
    std::lock_guard lock(themes.mutex);
    if (themes.cache[slot]) return themes.cache[slot];
  }
  // Composed without the lock, so two threads may build the same theme at once. The later store
  // replaces the earlier, and shared ownership keeps both buffers valid.
  auto composed = std::make_shared<const SampleBuffer>(compose_theme(kind));
  std::lock_guard lock(themes.mutex);
  themes.cache[slot] = composed;
  return composed;
}

}  // namespace

bool theme_thread_main(std::vector<ThemeKind> play_list, std::shared_ptr<ThemeState> themes,
                       std::shared_ptr<const MixSettings> settings, std::shared_ptr<EngineRecord> record,
                       std::uint64_t generation) {
  std::array<SharedBuffer, 2> buffers{};
  for (std::size_t i = 0; i < play_list.size() && i < buffers.size(); ++i) {
    buffers[i] = cached_or_composed(*themes, play_list[i]);
  }
  // Checked after the slow work; a dropped request still leaves its themes cached.
  if (themes->generation.load() != generation || !settings->music_on.load(std::memory_order_relaxed)) return false;
  return queue_command(*record, SetThemeCommand{std::move(buffers[0]), std::move(buffers[1])});
}

}  // namespace hv::audio
