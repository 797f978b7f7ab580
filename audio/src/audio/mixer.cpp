/*
 * Produces the sound one stereo frame at a time out of a block rendered ahead. When the block is
 * used up, waiting commands are applied, the shared settings are copied, and the hold and quiet
 * states are brought up to date. The bed then overwrites the left and right buffers, themes and
 * effects add to them, and the master gain comes last, so that order must stay. Fades, voices and
 * the smoothed gain carry on from block to block.
 */
#include "audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hv::audio {

namespace {

constexpr std::uint32_t kHoldRelease = 110'250;  // 2.5 s back in after a hold
constexpr std::uint32_t kQuietFall = 132'300;    // 3 s down
constexpr std::uint32_t kQuietRise = 88'200;     // 2 s back up
constexpr float kMasterGlide = 0.008f;           // per frame: about 125 frames time constant

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

void Fade::step() {
  if (position >= length) return;
  ++position;
  const float p = static_cast<float>(position) / static_cast<float>(length);
  // On the last step p is 1, the smoothstep factor is 1 and the value reaches the target; half way
  // the factor is 0.25 * 2 = 0.5.
  value = from + (to - from) * p * p * (3.0f - 2.0f * p);
}

void Fade::glide_to(float target, std::uint32_t frames) {
  // Starting from the present value lets a fade be turned round midway without a jump.
  from = value;
  to = target;
  length = frames;
  position = 0;
}

void Fade::set(float level) { *this = Fade{level, level, level, 0, 0}; }

BlockSettings copy_settings(const MixSettings& shared) {
  constexpr auto relaxed = std::memory_order_relaxed;
  BlockSettings block;
  const bool enabled = shared.enabled.load(relaxed);
  block.master = enabled ? unit_gain(shared.master.load(relaxed)) : 0.0f;
  block.music = unit_gain(shared.music.load(relaxed));
  block.effects = unit_gain(shared.effects.load(relaxed));
  block.bed.stage = shared.stage.load(relaxed);
  block.bed.intensity = unit_gain(shared.intensity.load(relaxed));
  block.bed.binaural = shared.binaural.load(relaxed);
  block.bed.reduce_effects = shared.reduce_effects.load(relaxed);
  block.bed.music_on = shared.music_on.load(relaxed);
  block.bed_silent = !enabled || block.master <= 0.0f || block.music <= 0.0f;
  return block;
}

Mixer::Mixer(std::shared_ptr<const EffectBank> effect_bank, std::shared_ptr<CommandRing> command_ring,
             std::shared_ptr<const MixSettings> mix_settings)
    : bank(std::move(effect_bank)), ring(std::move(command_ring)), settings(std::move(mix_settings)) {}

Frame Mixer::render_block() {
  if (frame >= kBlockFrames) {
    render();
    frame = 0;
  }
  const Frame out{left[frame], right[frame]};
  ++frame;
  return out;
}

void Mixer::render() {
  drain_commands();
  const BlockSettings block = copy_settings(*settings);
  const bool holds = update_hold(*settings);
  update_quiet(settings->quiet.load(std::memory_order_relaxed));
  // Counted down after update_hold has looked, so a hold lasts whole blocks: 1000 samples leave
  // 488 after the first block and 0 after the second, and the third begins the release. The min
  // keeps the unsigned count from wrapping.
  hold_samples -= std::min<std::uint64_t>(hold_samples, kBlockFrames);
  if (bed_muted) {
    left.fill(0.0f);
    right.fill(0.0f);
  } else {
    mix_bed(block);
  }
  mix_theme(block);
  mix_effects(block);
  apply_master(block, holds);
}

void Mixer::drain_commands() {
  while (auto command = ring->pop()) apply(std::move(*command));
}

void Mixer::apply(SoundCommand&& command) {
  std::visit(Overloaded{
                 [this](const PlayCommand& play) {
                   const auto effect = effect_index(static_cast<std::uint8_t>(play.id));
                   // The count comes from the bank itself, so the modulo below gives mix_effects a
                   // valid index whatever number was queued.
                   const auto variants = (*bank)[effect].size();
                   if (variants == 0) return;
                   // Strict rotation: the eighth play after this one takes its slot, finished or not.
                   voices[next_voice] = {true, effect, static_cast<std::size_t>(play.variant % variants), 0};
                   next_voice = (next_voice + 1) % kVoices;
                 },
                 [this](const HoldCommand& hold) { hold_samples = std::max(hold_samples, hold.samples); },
                 [this](SetThemeCommand& set) {
                   // The engine's theme cache keeps every composed buffer alive, so letting go of one here never
                   // frees it on the audio thread.
                   if (set.now) {
                     theme = std::move(set.now);
                     next_theme = std::move(set.after);
                   } else {
                     theme = std::move(set.after);
                     next_theme.reset();
                   }
                   theme_position = 0;
                 },
                 [this](const ClearThemeCommand&) {
                   theme.reset();
                   next_theme.reset();
                 },
             },
             command);
}

bool Mixer::update_hold(const MixSettings& shared) {
  const bool flag = shared.hold.load(std::memory_order_relaxed);
  if (flag) {
    if (!holding) {
      holding = true;
      // The fade drops to 0 at once so that a later release rises from silence; apply_master
      // smooths the audible drop.
      hold_fade.set(0.0f);
    }
    return true;
  }
  // If the flag clears while counted samples remain, holding already equals counting and the
  // silence goes on; the release starts once both have ended.
  const bool counting = hold_samples != 0;
  if (counting != holding) {
    holding = counting;
    if (counting) {
      hold_fade.set(0.0f);
    } else {
      hold_fade.glide_to(1.0f, kHoldRelease);
    }
  }
  return counting;
}

void Mixer::update_quiet(bool wanted) {
  // Glides start on a change alone: calling glide_to in every block would restart the curve each
  // time and it would never finish.
  if (wanted == quiet) return;
  quiet = wanted;
  quiet_fade.glide_to(wanted ? 0.0f : 1.0f, wanted ? kQuietFall : kQuietRise);
}

void Mixer::mix_bed(const BlockSettings& block) {
  if (block.bed_silent) {
    // The buffers still hold the previous block's output, and themes and effects are added on top.
    left.fill(0.0f);
    right.fill(0.0f);
  } else {
    render_bed(bed, block.bed, left, right);
  }
  // The quiet fade runs for the bed alone.
  for (std::size_t f = 0; f < kBlockFrames; ++f) {
    quiet_fade.step();
    const float gain = quiet_fade.value * block.music;
    left[f] *= gain;
    right[f] *= gain;
  }
}

void Mixer::mix_theme(const BlockSettings& block) {
  if (!block.bed.music_on) {
    // Dropped, not paused: switching music back on brings no theme back until another
    // SetThemeCommand arrives.
    theme.reset();
    next_theme.reset();
  }
  std::size_t f = 0;
  while (f < kBlockFrames && theme) {
    if (theme_position >= theme->size()) {
      // The follow-up starts on the very next frame; without one the music stops.
      theme = std::move(next_theme);
      next_theme.reset();
      theme_position = 0;
      continue;
    }
    const float sample = (*theme)[theme_position++] * block.music;
    left[f] += sample;
    right[f] += sample;
    ++f;
  }
}

void Mixer::mix_effects(const BlockSettings& block) {
  for (auto& voice : voices) {
    if (!voice.active) continue;
    const auto& buffer = (*bank)[voice.effect][voice.variant];
    // Every effect starts at a block boundary.
    const std::size_t count = std::min(buffer.size() - voice.position, kBlockFrames);
    for (std::size_t f = 0; f < count; ++f) {
      const float sample = buffer[voice.position + f] * block.effects;
      left[f] += sample;
      right[f] += sample;
    }
    // A buffer of 1200 samples plays as 512, 512 and 176 frames, after which the voice goes
    // inactive.
    voice.position += count;
    if (voice.position >= buffer.size()) voice.active = false;
  }
}

void Mixer::apply_master(const BlockSettings& block, bool holds) {
  float gain = master_gain;
  for (std::size_t f = 0; f < kBlockFrames; ++f) {
    float target = 0.0f;
    if (!holds) {
      hold_fade.step();
      target = hold_fade.value * block.master;
    }
    gain += (target - gain) * kMasterGlide;
    left[f] *= gain;
    right[f] *= gain;
  }
  const float target = holds ? 0.0f : block.master * hold_fade.value;
  // The glide covers a fixed share of the remaining distance per frame, so this snap is what ends
  // it, at exact silence when the target is 0.
  if (std::fabs(gain - target) < 0.0001f) gain = target;
  master_gain = gain;
}

OfflineMixer::OfflineMixer(std::shared_ptr<const EffectBank> bank)
    : settings(std::make_shared<MixSettings>()),
      mixer(std::move(bank), std::make_shared<CommandRing>(), settings) {}

// The read position lives in the mixer, so a second call carries on where the first stopped, even
// in the middle of a block.
std::vector<Frame> render_frames(Mixer& mixer, std::size_t frames) {
  std::vector<Frame> out(frames);
  for (auto& frame : out) frame = mixer.render_block();
  return out;
}

}  // namespace hv::audio
