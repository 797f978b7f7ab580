#include <gtest/gtest.h>

#include <cmath>

#include "audio/synth.hpp"
#include "audio/theme.hpp"
#include "audio/theme_player.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

constexpr std::size_t kFinishTail = 67'032;

std::size_t first_sounding(const SampleBuffer& buffer) {
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    if (buffer[i] != 0.0f) return i;
  }
  return buffer.size();
}

TEST(Phrase, RestsMoveTheCursorAndTailsOverlap) {
  SampleBuffer buffer;
  const PhraseNote phrase[] = {{false, 0, 2.0}, {true, 69, 1.0}, {true, 72, 1.0}};
  add_phrase(buffer, phrase, 0.5f, 1.0, 0.5, 0.0);
  // The first note starts after a second and two beats, the second one beat later, while the first still rings.
  const std::size_t first = samples_for(1.0 + 2 * kBeatSeconds);
  const std::size_t second = samples_for(1.0 + 3 * kBeatSeconds);
  EXPECT_EQ(first_sounding(buffer), first + 1);  // the envelope starts at 0
  EXPECT_EQ(buffer.size(), second + samples_for(kBeatSeconds + 0.5));
  SampleBuffer alone;
  add_phrase(alone, std::span(phrase, 2), 0.5f, 1.0, 0.5, 0.0);
  EXPECT_NE(buffer[second + 100], alone[second + 100]);  // the two notes overlap there
  EXPECT_LE(testing::peak(buffer), 1.0f);
}

TEST(Finish, EchoesEveryThirtyEighthOfASecondAndFadesToZero) {
  SampleBuffer buffer(100'000, 0.0f);
  buffer[0] = 1.0f;
  finish_theme(buffer);
  ASSERT_EQ(buffer.size(), 100'000 + kFinishTail);
  EXPECT_FLOAT_EQ(buffer[16'758], 0.3f);
  EXPECT_FLOAT_EQ(buffer[2 * 16'758], 0.09f);
  EXPECT_EQ(buffer[16'757], 0.0f);
  EXPECT_EQ(buffer.back(), 0.0f);
  // The seventh echo lies inside the last 1.5 s and is faded by its distance from the end.
  const std::size_t seventh = 7 * 16'758;
  const auto distance = static_cast<float>(buffer.size() - 1 - seventh);
  EXPECT_NEAR(buffer[seventh], std::pow(0.3f, 7.0f) * distance / 66'150.0f, 1e-9f);
}

TEST(Themes, LengthsFollowTheirLastNotes) {
  // Main: the last melody note (4 beats) starts at beat 60 and rings 1.6 s past its length.
  const auto main = compose_theme(ThemeKind::Main);
  EXPECT_EQ(main.size(), samples_for(60 * kBeatSeconds) + samples_for(4 * kBeatSeconds + 1.6) + kFinishTail);
  EXPECT_GT(main.size(), samples_for(56.0));
  // Erase: the rest puts the final A5 at six beats, 5 s.
  const auto erase = compose_theme(ThemeKind::Erase);
  EXPECT_EQ(erase.size(), samples_for(6 * kBeatSeconds) + samples_for(4 * kBeatSeconds + 2.5) + kFinishTail);
}

TEST(Themes, EveryThemeSoundsWithinRange) {
  for (std::size_t k = 0; k < kThemeCount; ++k) {
    const auto theme = compose_theme(static_cast<ThemeKind>(k));
    SCOPED_TRACE(k);
    const float top = testing::peak(theme);
    EXPECT_GT(top, 0.05f);
    EXPECT_LE(top, 1.0f);
    for (const float x : theme) ASSERT_TRUE(std::isfinite(x));
    EXPECT_EQ(theme.back(), 0.0f);
  }
}

class ThemeThread : public ::testing::Test {
 protected:
  void SetUp() override { record->ring = std::make_shared<CommandRing>(); }
  bool run(std::vector<ThemeKind> list, std::uint64_t generation) {
    return theme_thread_main(std::move(list), themes, settings, record, generation);
  }
  std::shared_ptr<ThemeState> themes = std::make_shared<ThemeState>();
  std::shared_ptr<MixSettings> settings = std::make_shared<MixSettings>();
  std::shared_ptr<EngineRecord> record = std::make_shared<EngineRecord>();
};

TEST_F(ThemeThread, PostsTheNewestRequestFromTheCache) {
  themes->generation = 1;
  ASSERT_TRUE(run({ThemeKind::Flee, ThemeKind::Main}, 1));
  auto command = record->ring->pop();
  ASSERT_TRUE(command.has_value());
  const auto& set = std::get<SetThemeCommand>(*command);
  EXPECT_EQ(set.now, themes->cache[static_cast<std::size_t>(ThemeKind::Flee)]);
  EXPECT_EQ(set.after, themes->cache[static_cast<std::size_t>(ThemeKind::Main)]);

  // A later request of the same theme takes the composed buffer from the cache.
  themes->generation = 2;
  const auto cached = themes->cache[static_cast<std::size_t>(ThemeKind::Flee)];
  ASSERT_TRUE(run({ThemeKind::Flee}, 2));
  EXPECT_EQ(std::get<SetThemeCommand>(*record->ring->pop()).now, cached);
}

TEST_F(ThemeThread, AStaleGenerationOrMusicOffPostsNothing) {
  themes->generation = 5;  // a newer request, or a music stop, came meanwhile
  EXPECT_FALSE(run({ThemeKind::Erase, ThemeKind::Main}, 4));
  EXPECT_FALSE(record->ring->pop().has_value());
  EXPECT_NE(themes->cache[static_cast<std::size_t>(ThemeKind::Erase)], nullptr);  // the work is kept
  settings->music_on = false;
  EXPECT_FALSE(run({ThemeKind::Erase}, 5));
  EXPECT_FALSE(record->ring->pop().has_value());
}

}  // namespace
}  // namespace hv::audio
