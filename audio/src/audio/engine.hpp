#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "audio/audio_thread.hpp"
#include "audio/engine_record.hpp"
#include "audio/engine_status.hpp"
#include "audio/mix_settings.hpp"
#include "audio/output_device.hpp"
#include "audio/sound_types.hpp"
#include "audio/theme_player.hpp"

namespace hv::audio {

// The application's one handle of the sound engine. Every call returns at once and nothing ever reports an
// error: a missing device, a full command ring or a thread that would not start all end in silence.
//
// A silent engine (no device) has no mixer and no thread; its calls do nothing except store levels. A working
// engine owns the audio output thread, which keeps the default device open and reopens it when it goes away;
// while there is no stream, effects and themes asked for are dropped, not delayed.
class SoundEngine {
 public:
  SoundEngine();  // silent
  SoundEngine(SoundEngine&& other) noexcept;
  SoundEngine& operator=(SoundEngine&& other) noexcept;
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;
  // Stops the audio output thread and waits for it; theme threads keep their own references and end alone.
  ~SoundEngine();

  // The shared mix settings: the application writes `stage`, `intensity`, `quiet` and `hold` here directly.
  MixSettings& mix() { return *mix_; }
  const MixSettings& mix() const { return *mix_; }
  const EngineStatus& status() const { return *status_; }
  bool running() const { return status_->running.load(); }

  std::shared_ptr<MixSettings> shared_mix() const { return mix_; }
  std::shared_ptr<EngineRecord> shared_record() const { return record_; }
  std::shared_ptr<ThemeState> shared_themes() const { return themes_; }

 private:
  friend SoundEngine start_sound_engine(std::unique_ptr<OutputDevice> device, ReopenTiming timing);
  void shut_down();

  std::shared_ptr<MixSettings> mix_;
  std::shared_ptr<EngineStatus> status_;
  std::shared_ptr<EngineRecord> record_;
  std::shared_ptr<ThemeState> themes_;
  std::thread audio_thread_;
};

// Builds an engine. With the device: synthesises the effect bank, starts the audio output thread and waits
// until its first attempt to open the default device has finished (two seconds at most).
SoundEngine start_sound_engine(bool with_device);
// The same on any output layer; none gives a silent engine.
SoundEngine start_sound_engine(std::unique_ptr<OutputDevice> device, ReopenTiming timing = {});

// Queues a command for the mixer; dropped while no stream runs or when the ring is full.
void post_command(SoundEngine& engine, SoundCommand command);

// Queues an effect: the given variant (reduced modulo the effect's variant count) or a random one. With a
// minimum interval, a play of the same id accepted less than that long ago (and under a second) skips this one.
void play_sound(SoundEngine& engine, SoundId id, std::optional<std::uint64_t> variant = std::nullopt,
                std::chrono::nanoseconds min_interval = std::chrono::nanoseconds::zero());

// Starts the theme of that name ("fugir", "sentinel", "expor", "apagar"; anything else is the main theme),
// composed on its own thread; the main theme follows a cue. Never blocks on composition.
void set_theme(SoundEngine& engine, std::string_view name);

// Stops the music: a theme still being composed is thrown away, the one playing stops.
void stop_theme(SoundEngine& engine);

struct Levels {
  float master = 1.0f;
  float music = 1.0f;
  float effects = 1.0f;
  bool enabled = true;
  bool plain_drone = false;  // the drone's lowest partials instead of the binaural layer
  bool reduce_effects = false;
  bool music_on = true;
};

// Stores the gains (each clamped to 0..1, NaN as 0) and the flags into the mix settings.
void set_levels(SoundEngine& engine, const Levels& levels);

}  // namespace hv::audio
