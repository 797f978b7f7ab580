#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "audio/engine.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

using namespace std::chrono_literals;

// Each case picks SDL's driver before the engine starts the audio subsystem; the subsystem is shut down again
// when the engine's stream closes, so cases in one process do not see each other's driver.
void use_driver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }

std::vector<float> read_floats(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

constexpr Levels kEffectsOnly{1.0f, 0.0f, 1.0f, true, false, false, true};

TEST(SdlOutput, APlayedEffectArrivesInTheDiskDriversFile) {
  const auto folder =
      std::filesystem::path(::testing::TempDir()) / ("halvorsund-disk-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "out.raw";
  std::filesystem::remove(file);
  use_driver("disk");
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    auto engine = start_sound_engine(true);
    ASSERT_TRUE(engine.running());
    set_levels(engine, kEffectsOnly);
    std::this_thread::sleep_for(200ms);
    play_sound(engine, SoundId::Buzz);
    std::this_thread::sleep_for(400ms);
  }
  const auto samples = read_floats(file);
  std::filesystem::remove_all(folder);
  // The driver cannot tell a preferred configuration, so the stream is the mixer's own: stereo float.
  ASSERT_GT(samples.size(), 2u * 44'100u / 2u);
  const auto& buzz = testing::shared_bank()->at(static_cast<std::size_t>(SoundId::Buzz))[0];
  // Before the play: silence (past the first moments, when the bed was still on).
  const std::span<const float> all(samples);
  EXPECT_LT(testing::peak(all.subspan(2 * 4'410, 2 * 4'410)), 1e-4f);
  EXPECT_NEAR(testing::peak(all), testing::peak(buzz), 1e-3f);
  std::size_t loud = 0;
  for (std::size_t i = 0; i < samples.size(); i += 2) loud += std::fabs(samples[i]) > 0.01f ? 1 : 0;
  EXPECT_GT(loud, buzz.size() / 2);
  EXPECT_LE(loud, buzz.size());
}

TEST(SdlOutput, TheDummyDriverRunsSilentlyAndNothingBlocks) {
  use_driver("dummy");
  auto engine = start_sound_engine(true);
  EXPECT_TRUE(engine.status().first_open_done.load());
  for (int i = 0; i < 300; ++i) play_sound(engine, SoundId::Click, std::nullopt, 25ms);
  post_command(engine, hold_for_seconds(1.0));
  set_theme(engine, "sentinel");
  stop_theme(engine);
  set_levels(engine, kEffectsOnly);
}

TEST(SdlOutput, WithoutAnyDeviceTheEngineStaysSilent) {
  use_driver("no-such-driver");
  auto engine = start_sound_engine(true);
  EXPECT_TRUE(engine.status().first_open_done.load());
  EXPECT_FALSE(engine.running());
  play_sound(engine, SoundId::Arrival);
  set_theme(engine, "fugir");
  post_command(engine, ClearThemeCommand{});
  EXPECT_FALSE(engine.shared_record()->ring->pop().has_value());
  EXPECT_EQ(engine.shared_themes()->generation.load(), 0u);  // no theme thread was started
}

}  // namespace
}  // namespace hv::audio
