/*
 * Owns the life of the audio output thread and turns the application's calls into ring commands,
 * atomic settings and theme threads. Starting builds the bank and mixer, hands them to the thread
 * and waits for the first open. Afterwards the engine and its threads meet only through shared
 * objects, so the handle can be moved while they run. Calls that make sound first check `running`
 * and give up quietly without a stream.
 */
#include "audio/engine.hpp"

#include <system_error>
#include <utility>

#include "audio/effect_bank.hpp"
#include "audio/mixer.hpp"
#include "audio/sdl_output.hpp"
#include "audio/theme.hpp"
#include "audio/thread_name.hpp"

namespace hv::audio {

namespace {

constexpr auto kOpenWait = std::chrono::seconds(2);
constexpr auto kOpenPoll = std::chrono::milliseconds(2);

void wait_for_first_open(const EngineStatus& status) {
  const auto until = std::chrono::steady_clock::now() + kOpenWait;
  // On a timeout the audio thread simply carries on, and the engine may start running later.
  while (!status.first_open_done.load() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(kOpenPoll);
  }
}

}  // namespace

SoundEngine::SoundEngine()
    : mix_(std::make_shared<MixSettings>()),
      status_(std::make_shared<EngineStatus>()),
      record_(std::make_shared<EngineRecord>()),
      themes_(std::make_shared<ThemeState>()) {
  // A silent engine never opens anything, so its first attempt counts as done from the start.
  status_->first_open_done.store(true);
  record_->ring = std::make_shared<CommandRing>();
  record_->generator = variant_seed(std::chrono::system_clock::now());
}

// The source is left with null pointers and no joinable thread; it may only be destroyed or
// assigned to.
SoundEngine::SoundEngine(SoundEngine&& other) noexcept
    : mix_(std::move(other.mix_)),
      status_(std::move(other.status_)),
      record_(std::move(other.record_)),
      themes_(std::move(other.themes_)),
      audio_thread_(std::move(other.audio_thread_)) {}

SoundEngine& SoundEngine::operator=(SoundEngine&& other) noexcept {
  if (this != &other) {
    // Has to come first: assigning over a joinable `std::thread` terminates the program.
    shut_down();
    mix_ = std::move(other.mix_);
    status_ = std::move(other.status_);
    record_ = std::move(other.record_);
    themes_ = std::move(other.themes_);
    audio_thread_ = std::move(other.audio_thread_);
  }
  return *this;
}

SoundEngine::~SoundEngine() { shut_down(); }

void SoundEngine::shut_down() {
  // Also protects a moved-from engine, whose `status_` is null.
  if (!audio_thread_.joinable()) return;
  // Stored before the wake-up, so the woken thread finds it set.
  status_->stop.store(true);
  status_->wake();
  audio_thread_.join();
}

SoundEngine start_sound_engine(bool with_device) {
  return start_sound_engine(with_device ? make_sdl_output_device() : nullptr);
}

SoundEngine start_sound_engine(std::unique_ptr<OutputDevice> device, ReopenTiming timing) {
  SoundEngine engine;
  if (!device) return engine;
  // Cleared before the thread exists; later, it could wipe out the thread's own report.
  engine.status_->first_open_done.store(false);
  auto bank = std::make_shared<const EffectBank>(build_effect_bank());
  auto mixer = std::make_unique<Mixer>(std::move(bank), engine.record_->ring, engine.mix_);
  try {
    engine.audio_thread_ = std::thread(
        [timing](std::unique_ptr<Mixer> owned, std::shared_ptr<EngineStatus> status,
                 std::unique_ptr<OutputDevice> output) {
          name_this_thread(kAudioThreadName);
          audio_thread_main(std::move(owned), std::move(status), std::move(output), timing);
        },
        std::move(mixer), engine.status_, std::move(device));
  } catch (const std::system_error&) {
    // No thread will ever set the flag now, and the engine goes back silent.
    engine.status_->first_open_done.store(true);
    return engine;
  }
  wait_for_first_open(*engine.status_);
  return engine;
}

void post_command(SoundEngine& engine, SoundCommand command) {
  if (!engine.running()) return;
  queue_command(*engine.shared_record(), std::move(command));
}

void play_sound(SoundEngine& engine, SoundId id, std::optional<std::uint64_t> variant,
                std::chrono::nanoseconds min_interval) {
  if (!engine.running()) return;
  auto& record = *engine.shared_record();
  // The ring allows one producer at a time, so the lock is held until the play has been queued.
  std::lock_guard lock(record.mutex);
  queue_play_locked(record, id, variant, min_interval, MonotonicClock::now());
}

void set_theme(SoundEngine& engine, std::string_view name) {
  // Leaves the generation alone, so a request made with music off does not disturb an earlier one.
  if (!engine.running() || !engine.mix().music_on.load(std::memory_order_relaxed)) return;
  auto themes = engine.shared_themes();
  // `fetch_add` returns the old value: from 4, this request becomes 5, and any later request or
  // stop moves the counter past it.
  const auto generation = themes->generation.fetch_add(1) + 1;
  try {
    // The captures are evaluated on the calling thread, so `name` need not outlive the call. The
    // detached thread shares ownership of all it uses and may outlive the engine.
    std::thread([list = play_list(theme_by_name(name)), themes, settings = engine.shared_mix(),
                 record = engine.shared_record(), generation]() mutable {
      name_this_thread(kThemeThreadName);
      theme_thread_main(std::move(list), std::move(themes), std::move(settings), std::move(record), generation);
    }).detach();
  } catch (const std::system_error&) {
    // No thread, no music.
  }
}

void stop_theme(SoundEngine& engine) {
  // Raised even without a stream, when the clear command below is dropped, so a theme still in the
  // making is outdated too.
  engine.shared_themes()->generation.fetch_add(1);
  post_command(engine, ClearThemeCommand{});
}

void set_levels(SoundEngine& engine, const Levels& levels) {
  constexpr auto relaxed = std::memory_order_relaxed;
  auto& mix = engine.mix();
  // Each store stands alone, so the mixer may briefly see new and old levels together.
  mix.enabled.store(levels.enabled, relaxed);
  mix.master.store(unit_gain(levels.master), relaxed);
  mix.music.store(unit_gain(levels.music), relaxed);
  mix.effects.store(unit_gain(levels.effects), relaxed);
  mix.binaural.store(!levels.plain_drone, relaxed);
  mix.reduce_effects.store(levels.reduce_effects, relaxed);
  mix.music_on.store(levels.music_on, relaxed);
}

}  // namespace hv::audio
