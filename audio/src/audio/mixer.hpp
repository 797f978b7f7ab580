#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "audio/bed.hpp"
#include "audio/bed_settings.hpp"
#include "audio/command_ring.hpp"
#include "audio/effect_bank.hpp"
#include "audio/mix_settings.hpp"
#include "audio/sound_types.hpp"

namespace hv::audio {

inline constexpr std::size_t kVoices = 8;

// A value that glides from `from` to `to` along a smoothstep curve, one step per frame.
struct Fade {
  float value = 1.0f;
  float from = 1.0f;
  float to = 1.0f;
  std::uint32_t length = 0;
  std::uint32_t position = 0;

  void step();
  // Starts a glide from the current value.
  void glide_to(float target, std::uint32_t frames);
  // Jumps to `level` and stays there.
  void set(float level);
};

struct Voice {
  bool active = false;
  std::size_t effect = 0;
  std::size_t variant = 0;
  std::size_t position = 0;
};

// The mix settings as the mixer uses them for one block: gains made safe, intensity clamped.
struct BlockSettings {
  float master = 0.0f;  // 0 while sound is off
  float music = 0.0f;
  float effects = 0.0f;
  BedSettings bed;
  bool bed_silent = true;
};
BlockSettings copy_settings(const MixSettings& settings);

// Turns commands and settings into stereo frames at 44,100 Hz, 512 frames at a time. Runs only inside the
// device callback (or an offline render): it never allocates, locks or waits.
struct Mixer {
  Mixer(std::shared_ptr<const EffectBank> bank, std::shared_ptr<CommandRing> ring,
        std::shared_ptr<const MixSettings> settings);

  // The next stereo frame, not clamped.
  Frame render_block();

  std::shared_ptr<const EffectBank> bank;
  std::shared_ptr<CommandRing> ring;
  std::shared_ptr<const MixSettings> settings;

  std::array<Voice, kVoices> voices{};
  std::size_t next_voice = 0;

  std::uint64_t hold_samples = 0;
  bool holding = false;
  Fade hold_fade{};
  bool quiet = false;
  Fade quiet_fade{};
  float master_gain = 0.0f;  // starts at 0, so the first sound fades in

  SharedBuffer theme;
  SharedBuffer next_theme;
  std::size_t theme_position = 0;

  Bed bed{};
  // Leaves the bed out entirely; for offline renders of one sound on its own.
  bool bed_muted = false;

  std::array<float, kBlockFrames> left{};
  std::array<float, kBlockFrames> right{};
  std::size_t frame = kBlockFrames;

 private:
  void render();
  void drain_commands();
  void apply(SoundCommand&& command);
  bool update_hold(const MixSettings& shared);
  void update_quiet(bool wanted);
  void mix_bed(const BlockSettings& block);
  void mix_theme(const BlockSettings& block);
  void mix_effects(const BlockSettings& block);
  void apply_master(const BlockSettings& block, bool holds);
};

// A mixer with a ring and settings of its own, for rendering without a device (tools, tests, benchmarks).
struct OfflineMixer {
  explicit OfflineMixer(std::shared_ptr<const EffectBank> bank);
  std::shared_ptr<MixSettings> settings;
  Mixer mixer;
  CommandRing& ring() { return *mixer.ring; }
};

// Renders `frames` frames offline.
std::vector<Frame> render_frames(Mixer& mixer, std::size_t frames);

}  // namespace hv::audio
