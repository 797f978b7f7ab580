/*
 * Renders one requested sound to 16-bit samples by driving an offline mixer. The prepare overload
 * for the kind of sound sets up the mixer and gives the length in frames; write_frames then pulls
 * blocks from the mixer through a resampler until the output is filled.
 */
#include "render.hpp"

#include <memory>

#include "audio/effect_bank.hpp"
#include "audio/mixer.hpp"
#include "audio/output_stage.hpp"
#include "audio/synth.hpp"
#include "audio/theme.hpp"

namespace hv::sound_tool {

namespace {

using namespace hv::audio;

std::shared_ptr<const EffectBank> no_effects() { return std::make_shared<const EffectBank>(); }

// Sets the mixer up for the request and answers how many frames to render.
std::size_t prepare(OfflineMixer& mix, const EffectRender& effect) {
  mix.mixer.bed_muted = true;
  mix.ring().push(PlayCommand{effect.id, effect.variant});
  // The length is that of the chosen variant's samples, so the mixer must hold the built bank and
  // the variant must exist in it; the request parser checks the latter.
  return (*mix.mixer.bank)[static_cast<std::size_t>(effect.id)][effect.variant].size();
}

std::size_t prepare(OfflineMixer& mix, const ThemeRender& theme) {
  mix.mixer.bed_muted = true;
  const auto list = play_list(theme_by_name(theme.name));
  SetThemeCommand command;
  command.now = std::make_shared<const SampleBuffer>(compose_theme(list.front()));
  // A play list with a single entry leaves the follow-up theme unset.
  if (list.size() > 1) command.after = std::make_shared<const SampleBuffer>(compose_theme(list.back()));
  mix.ring().push(std::move(command));
  return samples_for(theme.seconds);
}

std::size_t prepare(OfflineMixer& mix, const BedRender& bed) {
  // The bed needs no command: its stage and intensity are stored in the settings before the first
  // block is rendered.
  mix.settings->stage.store(bed.stage);
  mix.settings->intensity.store(bed.intensity);
  return samples_for(bed.seconds);
}

}  // namespace

std::vector<std::int16_t> render(const RenderRequest& request) {
  const bool effect = std::holds_alternative<EffectRender>(request.sound);
  // The bank is handed over at construction, so the kind of sound is settled first. Themes and the
  // bed play no effect and skip building the bank.
  OfflineMixer mix(effect ? std::make_shared<const EffectBank>(build_effect_bank()) : no_effects());
  const std::size_t frames = std::visit([&mix](const auto& sound) { return prepare(mix, sound); }, request.sound);
  // Two values per frame, left and right interleaved: 100 frames take 200 values.
  std::vector<std::int16_t> out(2 * frames);
  Resampler resampler;
  write_frames([&mix] { return mix.mixer.render_block(); }, resampler, std::span<std::int16_t>(out), 2, kSampleRate);
  return out;
}

}  // namespace hv::sound_tool
