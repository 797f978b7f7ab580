/*
 * Checks the last step before the device: frames pulled from a source are resampled to the
 * device's rate, clamped, converted to its sample format and laid out over its channels. Most
 * tests call write_frames directly with a small lambda as the source, so each expected value can
 * be worked out by hand. The last one goes through audio_output_callback with a real mixer and
 * shows what the device gets while the stage's mutex is held. The Resampler carries state from one
 * frame to the next, so every case starts with a fresh one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>

#include "audio/output_stage.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

// Frames 1, 2, 3, ... on the left and their negatives on the right, counting how many were pulled.
struct Ramp {
  // Both the number of frames pulled and the left value of the latest one, so a sample's value
  // tells which frame it came from.
  int pulled = 0;
  Frame operator()() {
    ++pulled;
    return {static_cast<float>(pulled), -static_cast<float>(pulled)};
  }
};

// Sends one constant frame through at the mixer's own rate, so no interpolation touches the value,
// and returns its left sample.
template <class Sample>
Sample converted(float x) {
  Resampler resampler;
  std::array<Sample, 2> out{};
  write_frames([x] { return Frame{x, x}; }, resampler, std::span<Sample>(out), 2, kSampleRate);
  return out[0];
}

TEST(Output, SampleFormatsConvertTheClampedValue) {
  struct Case {
    float x;
    float f32;  // and 64-bit float: the same value, widened
    std::int32_t s32;
    std::int16_t s16;
    std::uint16_t u16;
  };
  // NaN passes through ordinary comparisons as false, so it needs its own row; it has to come out
  // as silence.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {1.7f, 1.0f, 2'147'483'647, 32'767, 65'535},
      {1.0f, 1.0f, 2'147'483'647, 32'767, 65'535},
      {0.5f, 0.5f, 1'073'741'824, 16'384, 49'152},
      {0.0f, 0.0f, 0, 0, 32'768},
      {-0.00002f, -0.00002f, -42'949, 0, 32'768},  // truncated toward zero
      {-0.5f, -0.5f, -1'073'741'824, -16'384, 16'384},
      {-1.0f, -1.0f, std::numeric_limits<std::int32_t>::min(), -32'768, 0},
      {-2.0f, -1.0f, std::numeric_limits<std::int32_t>::min(), -32'768, 0},
      {nan, 0.0f, 0, 0, 32'768},
  };
  // Signed formats scale by 2^15 or 2^31 and saturate at the top, where 1.0 would be one too many.
  // Unsigned 16-bit adds 32,768 after truncating: -0.00002 scales to -0.66, becomes 0 and gives
  // 32,768, where truncating last would give 32,767.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(converted<double>(c.x), static_cast<double>(c.f32));
    EXPECT_EQ(converted<float>(c.x), c.f32);
    EXPECT_EQ(converted<std::int32_t>(c.x), c.s32);
    EXPECT_EQ(converted<std::int16_t>(c.x), c.s16);
    EXPECT_EQ(converted<std::uint16_t>(c.x), c.u16);
  }
}

TEST(Output, AtTheMixersRateFramesPassThroughClamped) {
  Resampler resampler;
  std::array<float, 8> out{};
  Ramp ramp;
  write_frames([&] { return Frame{ramp().left * 0.25f, 0.1f}; }, resampler, std::span<float>(out), 2, kSampleRate);
  // The first output is already the first pulled frame; at equal rates there is no delay of one
  // frame as there is when interpolating.
  EXPECT_EQ(out, (std::array<float, 8>{0.25f, 0.1f, 0.5f, 0.1f, 0.75f, 0.1f, 1.0f, 0.1f}));
}

TEST(Output, A48kDeviceInterpolatesBetweenMixerFrames) {
  Resampler resampler;
  // One second of stereo at 48 kHz.
  std::vector<float> out(2 * 48'000);
  Ramp ramp;
  // Scaled down so that nothing reaches the clamp.
  write_frames([&] { const auto f = ramp(); return Frame{f.left * 1e-5f, f.right * 1e-5f}; }, resampler,
               std::span<float>(out), 2, 48'000);
  // Mixer frames per device frame: 44,100 / 48,000.
  EXPECT_DOUBLE_EQ(resampler.step, 0.91875);
  EXPECT_EQ(out[0], 0.0f);  // the first frame is the previous one: silence
  EXPECT_FLOAT_EQ(out[2], 1e-5f * 0.91875f);
  // The third device frame lies at 2 * 0.91875 = 1.8375 mixer frames, which is 0.8375 of the way
  // from frame 1 to frame 2.
  EXPECT_FLOAT_EQ(out[4], 1e-5f * (1.0f + 0.8375f));
  EXPECT_FLOAT_EQ(out[5], -1e-5f * (1.0f + 0.8375f));
  EXPECT_NEAR(ramp.pulled, 44'100, 1);  // one second of device frames takes one second of mixer frames
}

TEST(Output, ChannelLayouts) {
  struct Case {
    unsigned channels;
    std::size_t samples;
    std::vector<float> expected;
  };
  // Left and right go to the first two channels and the rest get silence. With 6 channels, the
  // seventh sample already starts the next frame with its left value.
  const Case cases[] = {
      {1, 3, {0.0f, 0.0f, 0.0f}},  // mono: the average of 0.5 and -0.5
      {0, 2, {0.0f, 0.0f}},        // no channel count: taken as mono
      {6, 7, {0.5f, -0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}},
      {2, 5, {0.5f, -0.5f, 0.5f, -0.5f, 0.5f}},  // a last partial frame gets what fits
  };
  for (const auto& c : cases) {
    Resampler resampler;
    // Filled with a value no case expects, so a sample left unwritten shows up.
    std::vector<float> out(c.samples, 9.0f);
    write_frames([] { return Frame{0.5f, -0.5f}; }, resampler, std::span<float>(out), c.channels, kSampleRate);
    EXPECT_EQ(out, c.expected) << c.channels << " channels";
  }
  Resampler resampler;
  std::array<std::uint16_t, 3> unsigned_out{};
  write_frames([] { return Frame{0.0f, 0.5f}; }, resampler, std::span<std::uint16_t>(unsigned_out), 3, kSampleRate);
  // The extra channel must hold the format's own silence, which is the midpoint 32,768 for
  // unsigned samples and not 0.
  EXPECT_EQ(unsigned_out, (std::array<std::uint16_t, 3>{32'768, 49'152, 32'768}));
}

TEST(Output, ABusyMixerGivesSilenceWithoutWaiting) {
  OutputStage stage(std::make_unique<Mixer>(testing::shared_bank(), std::make_shared<CommandRing>(),
                                            std::make_shared<MixSettings>()));
  stage.mixer->ring->push(PlayCommand{SoundId::Buzz, 0});
  {
    std::lock_guard busy(stage.mutex);
    std::array<std::uint16_t, 64> out{};
    audio_output_callback(stage, std::span<std::uint16_t>(out), 2, kSampleRate);
    for (const auto x : out) EXPECT_EQ(x, 32'768u);
    std::array<float, 64> floats{};
    // Starting from ones proves that silence is written and the buffer is not just left as it was.
    floats.fill(1.0f);
    audio_output_callback(stage, std::span<float>(floats), 2, kSampleRate);
    for (const auto x : floats) EXPECT_EQ(x, 0.0f);
  }
  // Still the value a new mixer starts with, so the silent callbacks used up no frames.
  EXPECT_EQ(stage.mixer->frame, kBlockFrames);  // the mixer did not move
  std::array<float, 2048> out{};
  // With the mutex free again, the same stage delivers sound.
  audio_output_callback(stage, std::span<float>(out), 2, kSampleRate);
  EXPECT_GT(testing::peak(out), 0.0f);
}

}  // namespace
}  // namespace hv::audio
