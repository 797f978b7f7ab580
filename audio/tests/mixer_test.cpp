#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/mixer.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

constexpr std::size_t kSecond = kSampleRate;

SharedBuffer constant(float value, std::size_t samples) {
  return std::make_shared<const SampleBuffer>(samples, value);
}

class MixerTest : public ::testing::Test {
 protected:
  MixSettings& settings() { return *mix.settings; }
  Mixer& mixer() { return mix.mixer; }
  void post(SoundCommand command) { mix.ring().push(std::move(command)); }
  std::vector<Frame> render(std::size_t frames) { return render_frames(mix.mixer, frames); }
  const SampleBuffer& effect(SoundId id, std::size_t variant = 0) {
    return (*mix.mixer.bank)[static_cast<std::size_t>(id)][variant];
  }
  // Only what a test plays: no bed, the master gain already settled.
  void isolate() {
    mixer().bed_muted = true;
    mixer().master_gain = 1.0f;
  }

  OfflineMixer mix{testing::shared_bank()};
};

TEST_F(MixerTest, EffectsScaleWithTheirGainAndTheMaster) {
  struct Case {
    float master, effects;
  };
  for (const auto& c : {Case{1.0f, 1.0f}, Case{1.0f, 0.5f}, Case{0.5f, 1.0f}, Case{0.25f, 0.5f}}) {
    OfflineMixer fresh(testing::shared_bank());
    fresh.settings->music = 0.0f;  // the bed out of the way
    fresh.settings->master = c.master;
    fresh.settings->effects = c.effects;
    fresh.ring().push(PlayCommand{SoundId::Arrival, 0});
    const auto out = render_frames(fresh.mixer, effect(SoundId::Arrival).size() + 512);
    const auto& arrival = effect(SoundId::Arrival);
    // The master starts at 0 and glides in; it has landed on its target after a few blocks.
    EXPECT_LT(std::fabs(out[100].left), std::fabs(arrival[100] * c.effects * c.master));
    for (std::size_t f = 2048; f < arrival.size(); f += 97) {
      ASSERT_FLOAT_EQ(out[f].left, arrival[f] * c.effects * c.master) << "frame " << f;
      ASSERT_EQ(out[f].left, out[f].right);
    }
    EXPECT_EQ(out.back().left, 0.0f);  // and then it is over
    EXPECT_FALSE(fresh.mixer.voices[0].active);
  }
}

TEST_F(MixerTest, SoundOffFadesOutAndEffectsMeanwhileAreLost) {
  render(kSecond);
  settings().enabled = false;
  post(PlayCommand{SoundId::Arrival, 0});
  const auto out = render(kSecond);
  EXPECT_GT(testing::peak(testing::left_of(out)), 0.0f);
  const std::vector<Frame> later(out.begin() + 1024, out.end());
  EXPECT_LT(testing::peak(testing::left_of(later)), 1e-3f);
  EXPECT_EQ(mixer().master_gain, 0.0f);
  EXPECT_EQ(mixer().voices[0].position, 86u * 512u);  // it went on playing, unheard
}

TEST_F(MixerTest, MusicAtZeroSilencesBedAndThemeButNotEffects) {
  settings().music = 0.0f;
  mixer().master_gain = 1.0f;
  post(SetThemeCommand{constant(0.5f, kSecond), nullptr});
  post(PlayCommand{SoundId::Buzz, 0});
  const auto out = render(kSecond / 2);
  const auto& buzz = effect(SoundId::Buzz);
  for (std::size_t f = 0; f < out.size(); ++f) {
    ASSERT_EQ(out[f].left, f < buzz.size() ? buzz[f] : 0.0f) << "frame " << f;
  }
}

TEST_F(MixerTest, ThemesReplaceEachOtherAndHandOverFrameExactly) {
  isolate();
  // Two in one drain: the second wins before any of the first is heard.
  post(SetThemeCommand{constant(0.25f, 1000), nullptr});
  post(SetThemeCommand{constant(0.1f, 1000), constant(0.3f, 1000)});
  auto out = render(2048);
  EXPECT_FLOAT_EQ(out[0].left, 0.1f);
  EXPECT_FLOAT_EQ(out[999].left, 0.1f);
  EXPECT_FLOAT_EQ(out[1000].left, 0.3f);  // the follow-up starts on the very next frame
  EXPECT_FLOAT_EQ(out[1999].right, 0.3f);
  EXPECT_EQ(out[2000].left, 0.0f);

  // Only a follow-up: it plays at once.
  post(SetThemeCommand{nullptr, constant(0.2f, 4096)});
  out = render(512);
  EXPECT_FLOAT_EQ(out[0].left, 0.2f);
  EXPECT_EQ(mixer().next_theme, nullptr);

  // The music gain applies; music off lets go of both buffers.
  settings().music = 0.5f;
  out = render(512);
  EXPECT_FLOAT_EQ(out[0].left, 0.1f);
  settings().music_on = false;
  out = render(512);
  EXPECT_EQ(out[0].left, 0.0f);
  EXPECT_EQ(mixer().theme, nullptr);
}

TEST_F(MixerTest, VoicesRotateAndUnknownIdsPlayClick) {
  post(PlayCommand{static_cast<SoundId>(200), 8});
  render(1);
  EXPECT_EQ(mixer().voices[0].effect, 0u);
  EXPECT_EQ(mixer().voices[0].variant, 3u);  // 8 modulo Click's 5
  for (int i = 0; i < 8; ++i) post(PlayCommand{SoundId::Arrival, 0});
  render(512);
  // The eighth play after the first took its slot, though it had not finished.
  EXPECT_EQ(mixer().voices[0].effect, static_cast<std::size_t>(SoundId::Arrival));
  EXPECT_EQ(mixer().next_voice, 1u);
}

TEST_F(MixerTest, HoldSilencesWholeBlocksThenFadesBackIn) {
  render(kSecond);
  ASSERT_EQ(mixer().master_gain, 1.0f);
  post(HoldCommand{22'050});  // 0.5 s
  auto out = render(44 * 512);
  EXPECT_TRUE(mixer().holding);
  // Within a few milliseconds nothing is left.
  const std::vector<Frame> held(out.begin() + 2048, out.end());
  EXPECT_LT(testing::peak(testing::left_of(held)), 1e-5f);
  render(512);  // the counter reached 0: the release starts
  EXPECT_FALSE(mixer().holding);
  EXPECT_EQ(mixer().hold_fade.length, 110'250u);
  render(110'250);
  EXPECT_EQ(mixer().hold_fade.value, 1.0f);
  EXPECT_EQ(mixer().master_gain, 1.0f);

  // The flag holds as long as it stays set, and its clearing starts the same release.
  settings().hold = true;
  render(10 * 512);
  EXPECT_EQ(mixer().master_gain, 0.0f);
  settings().hold = false;
  render(512);
  EXPECT_FALSE(mixer().holding);
  EXPECT_GT(mixer().master_gain, 0.0f);
  EXPECT_LT(mixer().master_gain, 0.01f);
}

TEST_F(MixerTest, MasterGlidesDownAndLandsExactlyOnZero) {
  render(kSecond);
  settings().master = 0.0f;
  render(512);
  EXPECT_NEAR(mixer().master_gain, std::pow(0.992f, 512.0f), 1e-4f);
  render(4 * 512);
  EXPECT_EQ(mixer().master_gain, 0.0f);
}

TEST_F(MixerTest, QuietFadesTheBedAloneAlongASmoothstep) {
  mixer().master_gain = 1.0f;
  post(SetThemeCommand{constant(0.25f, 10 * kSecond), nullptr});
  settings().quiet = true;
  render(129 * 512);
  const float p = 129.0f * 512.0f / 132'300.0f;
  EXPECT_NEAR(mixer().quiet_fade.value, 1.0f - p * p * (3.0f - 2.0f * p), 1e-5f);
  const auto out = render(3 * kSecond);
  EXPECT_EQ(mixer().quiet_fade.value, 0.0f);
  EXPECT_FLOAT_EQ(out.back().left, 0.25f);  // the theme goes on at full gain over the silent bed
  EXPECT_FLOAT_EQ(out.back().right, 0.25f);
  settings().quiet = false;
  render(2 * kSecond + 512);
  EXPECT_EQ(mixer().quiet_fade.value, 1.0f);
}

TEST_F(MixerTest, BrokenSettingsNeverPoisonTheOutput) {
  settings().intensity = std::numeric_limits<float>::quiet_NaN();
  settings().master = std::numeric_limits<float>::infinity();
  settings().music = std::numeric_limits<float>::quiet_NaN();
  settings().stage = -7;
  post(PlayCommand{SoundId::Glitch, 0});
  for (const auto& f : render(kSecond)) ASSERT_TRUE(std::isfinite(f.left) && std::isfinite(f.right));
  settings().stage = 1'000;
  settings().intensity = 2.0f;
  settings().music = 1.0f;
  for (const auto& f : render(kSecond)) ASSERT_TRUE(std::isfinite(f.left) && std::isfinite(f.right));
  EXPECT_EQ(mixer().master_gain, 1.0f);
}

}  // namespace
}  // namespace hv::audio
