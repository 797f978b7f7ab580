/*
 * Follows a sound request along its whole way, from the call that queues it to the samples a
 * device would receive. The first tests work on a bare record and its ring, with times passed in,
 * so they need no threads and no waiting. The later ones start an engine that is silent, working
 * or refused by its device, and look at its ring, its themes and its stream counts. Work done on
 * engine threads is awaited by polling in short sleeps with an upper limit, so a failure ends the
 * wait instead of hanging it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "audio/engine.hpp"
#include "audio/theme.hpp"
#include "audio/thread_name.hpp"
#include "test_support.hpp"

namespace hv::audio {
namespace {

using namespace std::chrono_literals;

// A record without an engine or mixer behind it, so the test itself is the ring's only consumer.
struct Record : EngineRecord {
  Record() {
    ring = std::make_shared<CommandRing>();
    // Seeded from the clock, so drawn variants differ between runs; tests may rely on their range
    // but not on their sequence.
    generator = variant_seed(std::chrono::system_clock::now());
  }
  // Empties the ring in push order. std::get throws on any other kind of command, so only plays
  // may have been queued.
  std::vector<PlayCommand> drain() {
    std::vector<PlayCommand> plays;
    while (auto command = ring->pop()) plays.push_back(std::get<PlayCommand>(*command));
    return plays;
  }
};

// The clock's epoch serves as time zero. Tests add offsets to it instead of sleeping, which makes
// the interval checks exact.
const MonotonicClock::time_point kStart{};

TEST(PlaySound, MinimumIntervalSkipsRepeatsOfTheSameId) {
  Record record;
  EXPECT_TRUE(queue_play_locked(record, SoundId::Click, std::nullopt, 25ms, kStart));
  EXPECT_FALSE(queue_play_locked(record, SoundId::Click, std::nullopt, 25ms, kStart + 10ms));
  EXPECT_TRUE(queue_play_locked(record, SoundId::Blip, std::nullopt, 25ms, kStart + 10ms));  // its own clock
  // The skipped call did not move the stored time: 30 ms after the first play counts.
  EXPECT_TRUE(queue_play_locked(record, SoundId::Click, std::nullopt, 25ms, kStart + 30ms));
  // A clock that reads earlier than the stored time counts as no time.
  EXPECT_FALSE(queue_play_locked(record, SoundId::Click, std::nullopt, 25ms, kStart));
  // No interval: always played, and the time stored.
  EXPECT_TRUE(queue_play_locked(record, SoundId::Click, std::nullopt, 0ns, kStart + 31ms));
  // Measured from the play at 31 ms, only 9 ms have passed.
  EXPECT_FALSE(queue_play_locked(record, SoundId::Click, std::nullopt, 25ms, kStart + 40ms));
  // An interval of a second or more never skips a play that is a second old.
  EXPECT_TRUE(queue_play_locked(record, SoundId::Click, std::nullopt, 5s, kStart + 1031ms));
  // The accepted plays are those at 0, 10 (Blip), 30, 31 and 1031 ms. A skipped call must leave
  // nothing in the ring.
  EXPECT_EQ(record.drain().size(), 5u);
}

TEST(PlaySound, VariantsAreReducedOrDrawnWithinTheCount) {
  Record record;
  struct Case {
    SoundId id;
    std::uint64_t given, played;
  };
  // A given variant is taken modulo the sound's count: Note has 4, so 7 becomes 3, while Click has
  // 5, so 4 stays as it is.
  for (const auto& c : {Case{SoundId::Note, 7, 3}, Case{SoundId::Blip, 9, 0}, Case{SoundId::Click, 4, 4}}) {
    queue_play_locked(record, c.id, c.given, 0ns, kStart);
    const auto plays = record.drain();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].variant, c.played) << kSounds[static_cast<std::size_t>(c.id)].name;
  }
  // One counter for each of Click's 5 variants. at() throws if a draw falls outside them, and with
  // 200 even draws the chance of missing one is negligible.
  std::array<int, 5> seen{};
  for (int i = 0; i < 200; ++i) {
    queue_play_locked(record, SoundId::Click, std::nullopt, 0ns, kStart);
    for (const auto& play : record.drain()) ++seen.at(play.variant);
  }
  for (const int count : seen) EXPECT_GT(count, 0);
  // An unknown id byte has one variant.
  queue_play_locked(record, static_cast<SoundId>(200), 7, 0ns, kStart);
  // With a single variant, the requested 7 is reduced to 0.
  EXPECT_EQ(record.drain().at(0).variant, 0u);
}

TEST(PlaySound, AFullRingLosesThePlay) {
  Record record;
  int queued = 0;
  // Nothing pops here, so after 256 pushes the ring stays full and the other 44 calls report
  // false. The zero interval keeps the repeat check from refusing any of them.
  for (int i = 0; i < 300; ++i) queued += queue_play_locked(record, SoundId::Tick, 0, 0ns, kStart) ? 1 : 0;
  EXPECT_EQ(queued, 256);
}

TEST(PlaySound, GeneratorIsXorshiftFromANonZeroSeed) {
  // The draw is the new state shifted right by 33. This state is below 2^33, so the draw itself is
  // 0 and the state has to be checked separately.
  std::uint64_t state = 1;
  // 1 ^ 1<<13 = 8193; ^ >>7 (64) = 8257; ^ <<17 = 8257 + 1082261504
  EXPECT_EQ(draw_variant(state), 1082269761ULL >> 33);
  EXPECT_EQ(state, 1082269761ULL);
  // A time before the epoch falls back to a fixed seed. Zero must never be a seed: shifts and xors
  // of 0 give 0, so the generator would be stuck there.
  EXPECT_EQ(variant_seed(std::chrono::system_clock::time_point{} - 1s), 0x9E3779B97F4A7C15ULL);
  EXPECT_EQ(variant_seed(std::chrono::system_clock::time_point{} + 2ns), 3u);
}

// 0.5 s at 44,100 samples a second is 22,050. Converting a negative, NaN or huge double straight
// to an unsigned integer is undefined in C++, so these inputs need their own answers: 0 for the
// first two, the largest count for the last.
TEST(Commands, HoldFromSecondsSaturates) {
  EXPECT_EQ(hold_for_seconds(0.5).samples, 22'050u);
  EXPECT_EQ(hold_for_seconds(-3.0).samples, 0u);
  EXPECT_EQ(hold_for_seconds(std::nan("")).samples, 0u);
  EXPECT_EQ(hold_for_seconds(1e300).samples, std::numeric_limits<std::uint64_t>::max());
}

TEST(Themes, NamesMapToPlayLists) {
  struct Case {
    const char* name;
    std::vector<ThemeKind> list;
  };
  // Names match exactly, including case. A known theme plays first and Main follows it; anything
  // else, even an empty name, gives Main alone.
  const Case cases[] = {
      {"fugir", {ThemeKind::Flee, ThemeKind::Main}},        {"sentinel", {ThemeKind::Sentinel, ThemeKind::Main}},
      {"expor", {ThemeKind::Expose, ThemeKind::Main}},      {"apagar", {ThemeKind::Erase, ThemeKind::Main}},
      {"FUGIR", {ThemeKind::Main}},                          {"", {ThemeKind::Main}},
      {"main", {ThemeKind::Main}},                           {"fugir\n; rm -rf /", {ThemeKind::Main}},
  };
  for (const auto& c : cases) EXPECT_EQ(play_list(theme_by_name(c.name)), c.list) << c.name;
}

TEST(SilentEngine, EveryCallReturnsAndQueuesNothing) {
  auto engine = start_sound_engine(false);
  EXPECT_FALSE(engine.running());
  // Set even though no device was opened, so waiting for the first attempt also ends on a silent
  // engine.
  EXPECT_TRUE(engine.status().first_open_done.load());
  // More plays than the ring holds, so queueing by mistake could not go unnoticed.
  for (int i = 0; i < 300; ++i) play_sound(engine, SoundId::Click);
  post_command(engine, HoldCommand{100});
  set_theme(engine, "fugir");
  stop_theme(engine);
  EXPECT_FALSE(engine.shared_record()->ring->pop().has_value());
  EXPECT_EQ(engine.shared_themes()->generation.load(), 1u);  // the stop still throws away any composition

  // Levels are still stored, clamped, with NaN as 0.
  set_levels(engine, {1.7f, std::nanf(""), -0.2f, false, true, true, false});
  const auto& mix = engine.mix();
  EXPECT_EQ(mix.master.load(), 1.0f);
  EXPECT_EQ(mix.music.load(), 0.0f);
  EXPECT_EQ(mix.effects.load(), 0.0f);
  EXPECT_FALSE(mix.enabled.load());
  EXPECT_FALSE(mix.binaural.load());  // stored negated
  EXPECT_TRUE(mix.reduce_effects.load());
  EXPECT_FALSE(mix.music_on.load());
}

// A working engine on an output the test pulls from: the whole road from play_sound to device samples.
class WorkingEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shared with the device, which moves into the engine; the test keeps this handle to pull
    // samples and read the counters.
    output = std::make_shared<testing::FakeOutput>();
    engine = start_sound_engine(std::make_unique<testing::FakeDevice>(output), kQuick);
    ASSERT_TRUE(engine.running());
    set_levels(engine, {1.0f, 0.0f, 1.0f, true, false, false, true});  // no bed: only what is played
  }
  // Short waits, so that a reopen fits well inside the 2 s that the polling loop allows (400 times
  // 5 ms).
  static constexpr ReopenTiming kQuick{10ms, 20ms, 50ms};
  std::shared_ptr<testing::FakeOutput> output;
  // Declared after the output and therefore destroyed before it.
  SoundEngine engine;
};

TEST_F(WorkingEngine, APlayedEffectReachesTheDevice) {
  // Silence before the play shows that the bed is off, so a later peak can only come from Buzz.
  EXPECT_EQ(testing::peak(output->pull(2048)), 0.0f);
  play_sound(engine, SoundId::Buzz);
  const auto samples = output->pull(8192);
  EXPECT_GT(testing::peak(samples), 0.25f);
}

// Linux lists each thread of the process as a directory under /proc/self/task, with its name in
// comm. A thread that ends during the walk merely adds an empty name.
std::vector<std::string> thread_names() {
  std::vector<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

TEST_F(WorkingEngine, TheOutputThreadCarriesItsName) {
  // Read once without polling, so the thread must already have its name when start_sound_engine
  // returns.
  const auto names = thread_names();
  EXPECT_NE(std::find(names.begin(), names.end(), kAudioThreadName), names.end());
}

TEST_F(WorkingEngine, ThemeArrivesFromItsThreadAndStopsOnRequest) {
  set_theme(engine, "apagar");
  const auto& cache = engine.shared_themes()->cache;
  const auto& mixer = *output->stage.load()->mixer;
  // Composition runs on its own thread; the mixer takes the theme with the first block after it posts.
  for (int i = 0; i < 2000 && !mixer.theme; ++i) {
    // Each pass needs both steps: the sleep gives the composing thread time, and the pull makes
    // the mixer read its ring. The limit is about 10 s.
    std::this_thread::sleep_for(5ms);
    output->pull(512);
  }
  ASSERT_NE(mixer.theme, nullptr);
  {
    // The cache belongs to the theme threads as well, so it is read under its mutex. Comparing
    // pointers shows that the mixer plays the cached buffers themselves and not copies.
    std::lock_guard lock(engine.shared_themes()->mutex);
    EXPECT_EQ(mixer.theme, cache[static_cast<std::size_t>(ThemeKind::Erase)]);
    EXPECT_EQ(mixer.next_theme, cache[static_cast<std::size_t>(ThemeKind::Main)]);
  }
  stop_theme(engine);
  // One block is enough, because stopping involves no composition, only a command in the ring.
  output->pull(512);
  EXPECT_EQ(mixer.theme, nullptr);
  EXPECT_EQ(mixer.next_theme, nullptr);
}

TEST_F(WorkingEngine, ALostStreamIsReopened) {
  ASSERT_EQ(output->opens.load(), 1);
  output->status.load()->raise_stream_error();
  for (int i = 0; i < 400 && output->opens.load() < 2; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(output->opens.load(), 2);
  // The open is counted separately from the engine reporting that it runs, so this needs a second
  // wait.
  for (int i = 0; i < 400 && !engine.running(); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(engine.running());
  // One open stream after two opens means that the lost one was closed.
  EXPECT_EQ(output->open_streams.load(), 1);
}

TEST(EngineWithoutDevice, RetriesAFailedOpenAndStaysSilentMeanwhile) {
  auto output = std::make_shared<testing::FakeOutput>();
  output->refuse = true;
  auto engine = start_sound_engine(std::make_unique<testing::FakeDevice>(output), {10ms, 20ms, 30ms});
  EXPECT_TRUE(engine.status().first_open_done.load());
  EXPECT_FALSE(engine.running());
  play_sound(engine, SoundId::Chord);
  // Plays are not kept for later, or old sounds would burst out once a device appears.
  EXPECT_FALSE(engine.shared_record()->ring->pop().has_value());
  for (int i = 0; i < 200 && output->opens.load() < 3; ++i) std::this_thread::sleep_for(5ms);
  // Refused attempts count as opens too. Retries go on while the test looks, so the count may
  // already be past 3.
  EXPECT_GE(output->opens.load(), 3);
  output->refuse = false;
  for (int i = 0; i < 200 && !engine.running(); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(engine.running());
}

TEST(EngineLifetime, DroppingAWorkingEngineStopsItsThreadAndStream) {
  auto output = std::make_shared<testing::FakeOutput>();
  {
    auto engine = start_sound_engine(std::make_unique<testing::FakeDevice>(output));
    // The running stream changes owner here; a move must neither stop it nor open another.
    SoundEngine moved = std::move(engine);
    EXPECT_TRUE(moved.running());
    EXPECT_EQ(output->open_streams.load(), 1);
    moved = start_sound_engine(false);  // replacing a working engine stops it first
    EXPECT_EQ(output->open_streams.load(), 0);
    // A moved-from engine can be assigned to again.
    engine = std::move(moved);
  }
  EXPECT_EQ(output->open_streams.load(), 0);
}

}  // namespace
}  // namespace hv::audio
