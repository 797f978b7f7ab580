/*
 * Turns constant tables of layers into finished effect buffers. For a given effect and variant,
 * the table's layers are copied and adjusted, each is rendered and crushed by itself, then all are
 * mixed at their offsets and the mix is crushed once more. Building the bank repeats this for each
 * variant that `kSounds` declares. The tables hold fixed seeds and pitches and no state is kept
 * between calls.
 */
#include "audio/effect_bank.hpp"

#include <span>

namespace hv::audio {

namespace {

constexpr LayerSpec oscillator(Source source, double hz, double seconds, float gain, double attack,
                               double exponent) {
  // Offset, sweep, seed, smoothing and crush keep their defaults here; `at`, `sweeping` and
  // `crushed` each return a changed copy, so they can be chained in the tables.
  LayerSpec layer;
  layer.source = source;
  layer.hz = hz;
  layer.seconds = seconds;
  layer.gain = gain;
  layer.attack = attack;
  layer.exponent = exponent;
  return layer;
}
constexpr LayerSpec sine(double hz, double seconds, float gain, double attack, double exponent) {
  return oscillator(Source::Sine, hz, seconds, gain, attack, exponent);
}
constexpr LayerSpec triangle(double hz, double seconds, float gain, double attack, double exponent) {
  return oscillator(Source::Triangle, hz, seconds, gain, attack, exponent);
}
constexpr LayerSpec square(double hz, double seconds, float gain, double attack, double exponent) {
  return oscillator(Source::Square, hz, seconds, gain, attack, exponent);
}
constexpr LayerSpec noise(std::uint64_t seed, float smoothing, double seconds, float gain, double attack,
                          double exponent) {
  // The frequency is a placeholder, since the noise path of `render_layer` never reads it.
  LayerSpec layer = oscillator(Source::Noise, 0.0, seconds, gain, attack, exponent);
  layer.seed = seed;
  layer.smoothing = smoothing;
  return layer;
}

constexpr LayerSpec kClick[] = {noise(17, 0.55f, 0.018, 0.35f, 0.001, 1 / 0.15),
                                sine(1800, 0.012, 0.1f, 0.01, 5)};
// Replaces the pitch of the sine above, so its 1800 is only what variant 0 gets anyway. Variant 2
// plays 2080 Hz over noise seeded with 17 + 2 = 19.
constexpr double kClickPitches[] = {1800, 1940, 2080, 2220, 2360};
constexpr LayerSpec kBlip[] = {triangle(880, 0.05, 0.22f, 0.01, 2.5), triangle(1320, 0.06, 0.12f, 0.01, 2).at(0.03)};
constexpr LayerSpec kTick[] = {square(1400, 0.008, 0.13f, 0.05, 5)};
constexpr LayerSpec kChime[] = {triangle(1046.5, 0.09, 0.16f, 0.01, 1 / 0.6),
                                triangle(1568, 0.14, 0.14f, 0.01, 1 / 0.6).at(0.06)};
constexpr LayerSpec kArpeggio[] = {
    sine(440, 0.7, 0.13f, 0.004, 1 / 0.9),           sine(659.25, 0.7, 0.13f, 0.004, 1 / 0.9).at(0.055),
    sine(880, 0.7, 0.13f, 0.004, 1 / 0.9).at(0.11),  sine(987.77, 0.7, 0.13f, 0.004, 1 / 0.9).at(0.165),
    sine(1318.5, 0.7, 0.13f, 0.004, 1 / 0.9).at(0.22)};
// Two squares 6.5 Hz apart beat against each other, for about one cycle in the 0.16 s they last.
constexpr LayerSpec kBuzz[] = {square(110, 0.16, 0.2f, 0.01, 2), square(116.5, 0.16, 0.15f, 0.01, 2)};
constexpr LayerSpec kGlitch[] = {noise(99, 0.9f, 0.32, 0.45f, 0.001, 2),
                                 square(60, 0.32, 0.25f, 0.01, 1 / 0.6).sweeping(3)};
constexpr LayerSpec kBright[] = {triangle(659.25, 0.22, 0.2f, 0.01, 1 / 0.7),
                                 triangle(880, 0.34, 0.2f, 0.01, 1 / 0.8).at(0.2),
                                 square(659.25, 0.22, 0.1f, 0.01, 1 / 0.7)};
// Only the noise is crushed; the triangle under it stays smooth.
constexpr LayerSpec kDrop[] = {noise(7, 0.25f, 1.1, 0.5f, 0.001, 1 / 0.9).crushed({24, 4}),
                               triangle(220, 1.1, 0.25f, 0.01, 1).sweeping(-0.7)};
constexpr LayerSpec kChord[] = {sine(220, 1.6, 0.1f, 0.25, 1 / 0.9).sweeping(0.002),
                                sine(329.63, 1.6, 0.1f, 0.25, 1 / 0.9).sweeping(0.002).at(0.12),
                                sine(440, 1.6, 0.1f, 0.25, 1 / 0.9).sweeping(0.002).at(0.24),
                                sine(659.25, 1.6, 0.1f, 0.25, 1 / 0.9).sweeping(0.002).at(0.36)};
constexpr LayerSpec kFall[] = {sine(440, 1.2, 0.12f, 0.05, 1 / 0.9).sweeping(-0.5),
                               sine(329.63, 1.2, 0.08f, 0.05, 1 / 0.9).sweeping(-0.5)};
constexpr LayerSpec kSparkle[] = {sine(1318.5, 0.12, 0.13f, 0.002, 1 / 0.6),
                                  sine(1760, 0.25, 0.11f, 0.002, 1 / 0.8).at(0.08)};
constexpr LayerSpec kNote[] = {sine(523.25, 0.024, 0.07f, 0.2, 2)};
constexpr double kNotePitches[] = {523.25, 587.33, 659.25, 783.99};
constexpr LayerSpec kThud[] = {sine(48, 0.7, 0.5f, 0.01, 1 / 0.8).sweeping(-0.4),
                               noise(3, 0.15f, 0.25, 0.3f, 0.001, 2.5)};
constexpr LayerSpec kArrival[] = {
    sine(440, 2.4, 0.1f, 0.08, 1 / 0.95),           sine(554.37, 2.4, 0.1f, 0.08, 1 / 0.95).at(0.16),
    sine(659.25, 2.4, 0.1f, 0.08, 1 / 0.95).at(0.32), sine(880, 2.4, 0.1f, 0.08, 1 / 0.95).at(0.48),
    sine(1108.73, 2.4, 0.1f, 0.08, 1 / 0.95).at(0.64)};

// The spans only view the tables above, which have static storage, so an entry owns nothing and
// must not be pointed at a temporary.
struct EffectSpec {
  std::span<const LayerSpec> layers;
  std::span<const double> variant_pitches;  // empty: one pitch for every variant
  Crush post{};                             // applied to the mixed buffer
};

// In id order.
constexpr std::array<EffectSpec, kSoundCount> kEffects{{
    {kClick, kClickPitches},
    {kBlip, {}},
    {kTick, {}},
    {kChime, {}},
    {kArpeggio, {}},
    {kBuzz, {}},
    {kGlitch, {}, {9, 6}},
    {kBright, {}},
    {kDrop, {}},
    {kChord, {}},
    {kFall, {}},
    {kSparkle, {}},
    {kNote, kNotePitches},
    {kThud, {}},
    {kArrival, {}},
}};

// Checked at compile time, because the bank is built from the variant counts while pitches come
// from these lists. Five click pitches demand a count of 5, and an empty list demands exactly 1,
// so both tables have to change together.
static_assert([] {
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto pitches = kEffects[i].variant_pitches.size();
    if ((pitches == 0 ? 1 : pitches) != kSounds[i].variants) return false;
  }
  return true;
}(), "every effect has as many pitches as it has variants");

SampleBuffer render_layer(const LayerSpec& layer) {
  const auto samples = samples_for(layer.seconds);
  SampleBuffer out;
  if (layer.source == Source::Noise) {
    out = noise_layer({layer.seed, layer.smoothing, layer.gain, layer.attack, layer.exponent}, samples);
  } else {
    // Carries the bare number across, so Sine, Triangle and Square must have the same values, 0 to
    // 2, in both enums. Noise has been handled above and never gets here.
    const auto wave = static_cast<Waveform>(static_cast<std::uint8_t>(layer.source));
    out = oscillator_layer({wave, layer.hz, layer.sweep, layer.gain, layer.attack, layer.exponent}, samples);
  }
  crush(out, layer.crush);
  return out;
}

}  // namespace

// Works on a copy, which leaves the constant table intact for the next variant.
std::vector<LayerSpec> effect_layers(SoundId id, std::uint64_t variant) {
  const auto& effect = kEffects[effect_index(static_cast<std::uint8_t>(id))];
  std::vector<LayerSpec> layers(effect.layers.begin(), effect.layers.end());
  for (auto& layer : layers) {
    if (layer.source == Source::Noise) {
      layer.seed += variant;
    } else if (!effect.variant_pitches.empty()) {
      // Wraps a variant beyond the list: click variant 6 takes pitch 6 % 5 = 1, which is 1940 Hz.
      // Every oscillator of the effect gets this one pitch, so a list suits effects with a single
      // oscillator, as the click and the note are.
      layer.hz = effect.variant_pitches[variant % effect.variant_pitches.size()];
    }
  }
  return layers;
}

SampleBuffer synthesize_effect(SoundId id, std::uint64_t variant) {
  std::vector<SampleBuffer> buffers;
  std::vector<double> offsets;
  for (const auto& layer : effect_layers(id, variant)) {
    // Buffer and offset are pushed as a pair, so equal indices belong to the same layer when they
    // are mixed.
    buffers.push_back(render_layer(layer));
    offsets.push_back(layer.offset);
  }
  auto out = mix_layers(buffers, offsets);
  crush(out, kEffects[effect_index(static_cast<std::uint8_t>(id))].post);
  return out;
}

EffectBank build_effect_bank() {
  EffectBank bank;
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    for (std::uint64_t v = 0; v < kSounds[i].variants; ++v) {
      // Appended in variant order, which makes `bank[i][v]` variant v of effect i.
      bank[i].push_back(synthesize_effect(static_cast<SoundId>(i), v));
    }
  }
  return bank;
}

}  // namespace hv::audio
