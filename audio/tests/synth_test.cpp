/*
 * Checks the synthesis from its smallest parts upwards: the envelope curve, sample counts,
 * oscillators, the mixing of layers and the crusher, and then the finished effect bank built from
 * them. The parts are tested with inputs whose results can be worked out by hand. The bank is
 * tested for lengths, levels, pitches and seeds, and finally for being the same on every build.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/effect_bank.hpp"
#include "audio/synth.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

// Time runs from 0 to 1 over the layer. After the attack the value is the remaining share raised
// to the exponent: at 0.55 with attack 0.1 half of the fall is left, giving 0.5 for exponent 1 and
// 0.25 for exponent 2.
TEST(Envelope, RisesOverTheAttackThenFallsAlongItsExponent) {
  struct Case {
    double t, attack, exponent, expected;
  };
  const Case cases[] = {
      {0.0, 0.1, 2.0, 0.0},   {0.05, 0.1, 2.0, 0.5}, {0.1, 0.1, 2.0, 1.0},
      {0.55, 0.1, 1.0, 0.5},  {0.55, 0.1, 2.0, 0.25}, {1.0, 0.1, 2.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(envelope(c.t, c.attack, c.exponent), c.expected, 1e-12) << "t " << c.t << " p " << c.exponent;
  }
}

TEST(Layers, SampleCountsAndOffsetsTruncate) {
  // 0.7 has no exact double, and its product with 44,100 lands just below 30,870, so truncation
  // gives 30,869. Rounding instead would change the lengths of effects.
  EXPECT_EQ(samples_for(0.7), 30'869u);
  EXPECT_EQ(samples_for(0.018), 793u);
  EXPECT_EQ(samples_for(-1.0), 0u);
  const SampleBuffer one(10, 1.0f);
  const SampleBuffer layers[] = {one, one, one};
  const double offsets[] = {0.03, 0.055};  // shorter than the layers: the third starts at 0
  const auto mixed = mix_layers(layers, offsets);
  // The offsets start the first layer at 1,323 and the second at 2,425 (2,425.5 truncated). The
  // result ends with the layer that finishes last.
  ASSERT_EQ(mixed.size(), 2'425u + 10u);
  EXPECT_EQ(mixed[0], 1.0f);
  EXPECT_EQ(mixed[1'323], 1.0f);
  EXPECT_EQ(mixed[2'425], 1.0f);
  EXPECT_EQ(mixed[1'322], 0.0f);
  const double late[] = {0.165};
  // The silence before a late layer counts towards the length.
  EXPECT_EQ(mix_layers(std::span(layers, 1), late).size(), 7'276u + 10u);
}

TEST(Layers, OscillatorStartsSilentAndSweeps) {
  const auto steady = oscillator_layer({Waveform::Square, 100.0, 0.0, 0.5f, 0.0, 1.0}, 44'100);
  EXPECT_EQ(steady[0], 0.5f);  // no attack: the envelope starts at its top
  const auto rising = oscillator_layer({Waveform::Sine, 100.0, 0.0, 1.0f, 0.01, 1.0}, 44'100);
  EXPECT_EQ(rising[0], 0.0f);
  // Sweep -0.5 ends an octave lower: the last tenth runs at about 52.5 Hz, against 100 Hz without sweep.
  const auto falling = oscillator_layer({Waveform::Sine, 100.0, -0.5, 1.0f, 0.0, 0.0}, 44'100);
  // The last tenth of the second. The pitch falls evenly from 100 to 50 Hz, so the middle of this
  // stretch, at 0.95, has 100 * (1 - 0.5 * 0.95) = 52.5 Hz. Attack and exponent 0 keep the
  // envelope at 1, so the level is not faded here.
  const std::span<const float> tail(falling.data() + 39'690, 4'410);
  EXPECT_GT(testing::tone_level(tail, 52.5), 0.5);
  EXPECT_LT(testing::tone_level(tail, 100.0), 0.2);
}

TEST(Layers, CrushHoldsQuantisedValues) {
  SampleBuffer x = {0.1f, 0.9f, -0.2f, 0.45f, 0.3f, -0.8f};
  // Runs of 3 samples repeat their first one, rounded to quarters: 0.1 * 4 = 0.4 becomes 0, and
  // 0.45 * 4 = 1.8 becomes 2, which is 0.5. The other samples of a run have no influence, so the
  // 0.9 is lost.
  crush(x, {3, 4.0f});
  EXPECT_EQ(x, (SampleBuffer{0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f}));
}

struct EffectLength {
  SoundId id;
  std::size_t samples;
};
// Lengths in samples, written out here and not computed, so a change in a layer's duration or in
// rounding is noticed. The test below walks this table, so a new sound is checked only once it has
// a row.
constexpr EffectLength kLengths[] = {
    {SoundId::Click, 793},     {SoundId::Blip, 3'969},    {SoundId::Tick, 352},      {SoundId::Chime, 8'820},
    {SoundId::Arpeggio, 40'571}, {SoundId::Buzz, 7'056},  {SoundId::Glitch, 14'112}, {SoundId::Bright, 23'814},
    {SoundId::Drop, 48'510},   {SoundId::Chord, 86'436},  {SoundId::Fall, 52'920},   {SoundId::Sparkle, 14'553},
    {SoundId::Note, 1'058},    {SoundId::Thud, 30'869},   {SoundId::Arrival, 134'064},
};

TEST(EffectBank, EveryVariantHasItsLengthAndEnvelope) {
  const auto& bank = *testing::shared_bank();
  for (const auto& [id, length] : kLengths) {
    const auto index = static_cast<std::size_t>(id);
    ASSERT_EQ(bank[index].size(), variant_count(id)) << kSounds[index].name;
    for (std::size_t v = 0; v < bank[index].size(); ++v) {
      const auto& buffer = bank[index][v];
      SCOPED_TRACE(std::string(kSounds[index].name) + " variant " + std::to_string(v));
      // Ends the test on a mismatch, because the checks below rely on a buffer of this size.
      ASSERT_EQ(buffer.size(), length);
      EXPECT_EQ(buffer.front(), 0.0f);  // every envelope starts at 0
      const float top = testing::peak(buffer);
      EXPECT_GT(top, 0.02f);
      EXPECT_LE(top, 1.0f);
      for (const float x : buffer) ASSERT_TRUE(std::isfinite(x));
      // It has died away by its last hundredth.
      const std::span<const float> end(buffer.data() + buffer.size() * 99 / 100, buffer.size() / 100);
      // An effect that is still loud at its end would stop with a click.
      EXPECT_LT(testing::peak(end), 0.05f * top);
    }
  }
}

TEST(EffectBank, VariantsChangePitchAndSeed) {
  const auto first = effect_layers(SoundId::Click, 0);
  const auto last = effect_layers(SoundId::Click, 4);
  EXPECT_EQ(first[0].seed, 17u);
  EXPECT_EQ(last[0].seed, 21u);
  // Variants must not change the duration, since the table above holds one length for all variants
  // of a sound.
  EXPECT_EQ(first[0].seconds, last[0].seconds);
  EXPECT_EQ(first[1].hz, 1800.0);
  EXPECT_EQ(last[1].hz, 2360.0);
  EXPECT_EQ(effect_layers(SoundId::Note, 3)[0].hz, 783.99);
  const auto& bank = *testing::shared_bank();
  // Compares the first two variants of Click as finished samples, not just their parameters.
  EXPECT_NE(bank[0][0], bank[0][1]);
}

TEST(EffectBank, GlitchIsCrushedToSixthsInRunsOfNine) {
  const auto& glitch = testing::shared_bank()->at(static_cast<std::size_t>(SoundId::Glitch))[0];
  // Only the first run is checked for being held; the rounding to sixths is checked over the whole
  // buffer.
  for (std::size_t i = 1; i < 9; ++i) EXPECT_EQ(glitch[i], glitch[0]);
  for (const float x : glitch) {
    const float sixths = x * 6.0f;
    ASSERT_NEAR(sixths, std::round(sixths), 1e-5f);
  }
}

TEST(EffectBank, DropFallsInAStraightLine) {
  // The Drop's triangle on its own: p = 1, so the envelope's fall is linear to 0.
  const auto layers = effect_layers(SoundId::Drop, 0);
  EXPECT_EQ(layers[1].exponent, 1.0);
  // With an attack of 0.01, the point 0.505 is halfway down: 0.495 / 0.99 = 0.5.
  EXPECT_DOUBLE_EQ(envelope(0.505, layers[1].attack, layers[1].exponent), 0.5);
}

// Compares every sample with no tolerance, so synthesis may depend only on fixed seeds and
// parameters, never on a clock or on state left from an earlier build.
TEST(EffectBank, BuildsBitIdenticalEveryTime) { EXPECT_EQ(build_effect_bank(), *testing::shared_bank()); }

}  // namespace
}  // namespace hv::audio
