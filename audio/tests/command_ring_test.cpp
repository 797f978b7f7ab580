#include <gtest/gtest.h>

#include <thread>

#include "audio/command_ring.hpp"

namespace hv::audio {
namespace {

std::uint64_t held_samples(const SoundCommand& command) { return std::get<HoldCommand>(command).samples; }

TEST(CommandRing, FirstInFirstOutAndDropsWhenFull) {
  CommandRing ring;
  std::size_t accepted = 0;
  for (std::uint64_t i = 0; i < 300; ++i) accepted += ring.push(HoldCommand{i}) ? 1 : 0;
  EXPECT_EQ(accepted, CommandRing::kCapacity);
  // Room for one more once one is taken; order is that of the pushes, the lost ones never appear.
  ASSERT_EQ(held_samples(*ring.pop()), 0u);
  EXPECT_TRUE(ring.push(HoldCommand{1000}));
  EXPECT_FALSE(ring.push(HoldCommand{1001}));
  for (std::uint64_t i = 1; i < CommandRing::kCapacity; ++i) ASSERT_EQ(held_samples(*ring.pop()), i);
  EXPECT_EQ(held_samples(*ring.pop()), 1000u);
  EXPECT_FALSE(ring.pop().has_value());
}

TEST(CommandRing, ReleasesBuffersOfDroppedAndConsumedCommands) {
  CommandRing ring;
  for (std::size_t i = 0; i < CommandRing::kCapacity; ++i) ring.push(ClearThemeCommand{});
  auto buffer = std::make_shared<const SampleBuffer>(4, 0.5f);
  EXPECT_FALSE(ring.push(SetThemeCommand{buffer, nullptr}));
  EXPECT_EQ(buffer.use_count(), 1);  // the dropped command let go of it

  CommandRing other;
  other.push(SetThemeCommand{buffer, buffer});
  EXPECT_EQ(buffer.use_count(), 3);
  { auto taken = other.pop(); }
  EXPECT_EQ(buffer.use_count(), 1);  // the slot keeps nothing once its command is taken
}

TEST(CommandRing, OneProducerAndOneConsumerAgreeOnOrder) {
  CommandRing ring;
  constexpr std::uint64_t kCount = 100'000;
  std::thread producer([&ring] {
    for (std::uint64_t i = 0; i < kCount;) {
      if (ring.push(HoldCommand{i})) ++i;
    }
  });
  std::uint64_t expected = 0;
  while (expected < kCount) {
    if (auto command = ring.pop()) {
      ASSERT_EQ(held_samples(*command), expected);
      ++expected;
    }
  }
  producer.join();
}

}  // namespace
}  // namespace hv::audio
