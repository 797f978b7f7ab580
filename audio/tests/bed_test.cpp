/*
 * Tests the bed by rendering seconds of sound offline, then checking both its internal state and
 * the level of single tones in the output. `run` advances a Bed that keeps its state between
 * calls, so a test can change the settings and carry on from where it was. Tones are measured over
 * the last two seconds of a render, which leaves the smoothed values time to settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/bed.hpp"
#include "audio/mixer.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

struct Rendered {
  std::vector<float> left;
  std::vector<float> right;
  // The last `seconds` of one side.
  std::span<const float> last(const std::vector<float>& side, double seconds) const {
    // The span views `side`, which must outlive it and hold at least this many samples.
    const auto n = static_cast<std::size_t>(seconds * kSampleRate);
    return std::span<const float>(side).last(n);
  }
};

Rendered run(Bed& bed, const BedSettings& settings, double seconds) {
  Rendered out;
  // Renders whole blocks, so a remainder shorter than a block is dropped.
  const auto blocks = static_cast<std::size_t>(seconds * kSampleRate) / kBlockFrames;
  std::array<float, kBlockFrames> left{};
  std::array<float, kBlockFrames> right{};
  for (std::size_t b = 0; b < blocks; ++b) {
    render_bed(bed, settings, left, right);
    out.left.insert(out.left.end(), left.begin(), left.end());
    out.right.insert(out.right.end(), right.begin(), right.end());
  }
  return out;
}

// Fields other than these two keep their defaults, which the tests then override one at a time.
BedSettings at_stage(std::int32_t stage, float intensity = 0.0f) {
  BedSettings settings;
  settings.stage = stage;
  settings.intensity = intensity;
  return settings;
}

TEST(Bed, StageZeroIsTheBinauralPairWithoutDronePartials) {
  Bed bed;
  const auto out = run(bed, at_stage(0), 4.0);
  for (const float amplitude : bed.drone.amplitude) EXPECT_EQ(amplitude, 0.0f);
  EXPECT_NEAR(bed.drone.binaural_level, 0.1f, 0.001f);
  const auto left = out.last(out.left, 2.0);
  const auto right = out.last(out.right, 2.0);
  // The two sides carry tones 2 Hz apart, 109 Hz on the left and 111 Hz on the right. Finding no
  // 111 Hz on the left shows that the sides are not mixed.
  EXPECT_NEAR(testing::tone_level(left, 109.0), 0.1, 0.01);
  EXPECT_LT(testing::tone_level(left, 111.0), 0.01);
  EXPECT_NEAR(testing::tone_level(right, 111.0), 0.1, 0.01);
  EXPECT_LT(testing::tone_level(left, 55.0), 0.01);

  // The plain drone instead: the 55 Hz partial sounds, the binaural layer fades away.
  Bed plain;
  auto settings = at_stage(0);
  settings.binaural = false;
  const auto drone = run(plain, settings, 4.0);
  EXPECT_GT(testing::tone_level(drone.last(drone.left, 2.0), 55.0), 0.1);
  // An exact comparison: the fade has to arrive at zero within the 4 s, not just come near it.
  EXPECT_EQ(plain.drone.binaural_level, 0.0f);
}

TEST(Bed, ThePartialsFollowTheStage) {
  OfflineMixer low(testing::shared_bank());
  OfflineMixer high(testing::shared_bank());
  // The other mixer stays at its default stage, so the stage is the one difference between the two
  // renders.
  high.settings->stage = 1;
  const auto quiet = testing::left_of(render_frames(low.mixer, 4 * kSampleRate));
  const auto rich = testing::left_of(render_frames(high.mixer, 4 * kSampleRate));
  const auto tail = [](const std::vector<float>& x) { return std::span<const float>(x).last(2 * kSampleRate); };
  EXPECT_LT(testing::tone_level(tail(quiet), 82.41), 0.005);
  EXPECT_GT(testing::tone_level(tail(rich), 82.41), 0.03);
}

TEST(Bed, IntensityPullsTheBeatAndSwellsThePulseAndThinsThePad) {
  Bed calm;
  Bed alarmed;
  const auto at_rest = run(calm, at_stage(3, 0.0f), 6.0);
  const auto alarm = run(alarmed, at_stage(3, 1.0f), 6.0);
  // At stage 3 the beat rests at 40, and full intensity must pull it down to between 11 and 15.
  EXPECT_NEAR(calm.drone.binaural_beat, 40.0, 0.1);
  EXPECT_GE(alarmed.drone.binaural_beat, 11.0);
  EXPECT_LE(alarmed.drone.binaural_beat, 15.0);
  EXPECT_GT(alarmed.drone.smoothed_intensity, 0.99f);

  const auto rest_left = at_rest.last(at_rest.left, 2.0);
  const auto alarm_left = alarm.last(alarm.left, 2.0);
  EXPECT_LT(testing::tone_level(rest_left, 58.27), 0.01);
  EXPECT_GT(testing::tone_level(alarm_left, 58.27), 0.05);
  // The pad's lower C#4 oscillator, thinned to 30 %.
  const double pad_hz = 440.0 * std::pow(2.0, (61 - 69) / 12.0) * 0.9975;
  // Dividing the two levels cancels the pad's own loudness; the tolerance accepts 25 to 35 %.
  EXPECT_NEAR(testing::tone_level(alarm_left, pad_hz) / testing::tone_level(rest_left, pad_hz), 0.3, 0.05);
}

TEST(Bed, ReducedEffectsSoftenTheBinauralLayer) {
  Bed bed;
  auto settings = at_stage(3);
  settings.reduce_effects = true;
  run(bed, settings, 4.0);
  // The same stage without reduced effects settles at a beat of 40, as the intensity test checks.
  EXPECT_NEAR(bed.drone.binaural_beat, 10.0, 0.1);
  EXPECT_NEAR(bed.drone.binaural_level, 0.06f, 0.001f);
}

TEST(Bed, BellsRingFromStageTwoWhileCalm) {
  Bed stage_one;
  run(stage_one, at_stage(1), 60.0);
  EXPECT_EQ(stage_one.score.bells_struck, 0u);

  Bed stage_two;
  run(stage_two, at_stage(2), 60.0);
  // About one due time per 3.6 s, struck four times in five.
  EXPECT_GE(stage_two.score.bells_struck, 6u);
  // 60 s hold about 16.7 due times, and four fifths of them make about 13 bells; the bounds leave
  // wide room for chance.
  EXPECT_LE(stage_two.score.bells_struck, 25u);

  Bed alarmed;
  run(alarmed, at_stage(2, 1.0f), 3.0);
  // Bells may still strike while the intensity is rising, so the count is taken after 3 s and must
  // then stand still for 30 s.
  const auto struck = alarmed.score.bells_struck;
  run(alarmed, at_stage(2, 1.0f), 30.0);
  EXPECT_EQ(alarmed.score.bells_struck, struck);
}

TEST(Bed, AStageChangeStartsTheNewProgressionAtOnce) {
  Bed bed;
  // 17 s crosses one chord boundary, which leaves the index at 1, so the later 0 proves a restart.
  run(bed, at_stage(0), 17.0);
  EXPECT_EQ(bed.score.chord_index, 1u);  // 16 s per chord at stage 0
  // At most 882 frames, far less than a chord lasts, so the ordinary chord step cannot explain the
  // change.
  run(bed, at_stage(2), 0.02);
  EXPECT_EQ(bed.score.last_pad_stage, 2);
  EXPECT_EQ(bed.score.chord_index, 0u);
  const auto& bank = bed.score.banks[bed.score.current_bank];
  EXPECT_EQ(bank.notes, 4u);
  EXPECT_EQ(bank.target, 1.0f);
  // The banks cross over: the new chord's bank heads for full gain while the other heads for
  // silence.
  EXPECT_EQ(bed.score.banks[1 - bed.score.current_bank].target, 0.0f);
}

TEST(Bed, MusicOffFadesThePadAndLetsTheEchoRingOut) {
  Bed bed;
  const auto playing = run(bed, at_stage(2), 20.0);
  // Stops the test here if it fails, because the pitch measured below belongs to chord 1.
  ASSERT_EQ(bed.score.chord_index, 1u);
  // The lower F3 oscillator of chord 1; no drone partial or binaural tone lies near it.
  const double pad_hz = 440.0 * std::pow(2.0, (53 - 69) / 12.0) * 0.9975;
  EXPECT_GT(testing::tone_level(playing.last(playing.left, 2.0), pad_hz), 0.005);
  auto settings = at_stage(2);
  settings.music_on = false;
  run(bed, settings, 10.0);
  // After 10 s the echo is still counting down although the pad stage is already reset to -1; 30 s
  // later the count must have run out.
  EXPECT_GT(bed.score.tail, 0u);
  EXPECT_EQ(bed.score.last_pad_stage, -1);
  run(bed, settings, 30.0);
  for (const auto& bank : bed.score.banks) EXPECT_LT(bank.gain, 0.00001f);
  EXPECT_EQ(bed.score.tail, 0u);
  // The score has stopped rendering: the bed is now the drone alone.
  DroneState drone = bed.drone;
  std::array<float, kBlockFrames> bed_left{}, bed_right{}, drone_left{}, drone_right{};
  // The drone was copied before this call, so both renders start from the same state and can be
  // compared sample for sample.
  render_bed(bed, settings, bed_left, bed_right);
  render_drone(drone, settings, drone_left, drone_right);
  EXPECT_EQ(bed_left, drone_left);
  EXPECT_EQ(bed_right, drone_right);
}

}  // namespace
}  // namespace hv::audio
