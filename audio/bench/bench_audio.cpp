// Costs of the sound engine: mixing against real time, the device callback, and the start-up work (the effect
// bank, each theme's composition, a whole working engine on an output that needs no device).
#include <benchmark/benchmark.h>

#include <array>

#include "audio/effect_bank.hpp"
#include "audio/engine.hpp"
#include "audio/mixer.hpp"
#include "audio/output_stage.hpp"
#include "audio/theme.hpp"

namespace {

using namespace hv::audio;

std::shared_ptr<const EffectBank> bank() {
  static const auto built = std::make_shared<const EffectBank>(build_effect_bank());
  return built;
}

SharedBuffer main_theme() {
  static const auto composed = std::make_shared<const SampleBuffer>(compose_theme(ThemeKind::Main));
  return composed;
}

constexpr std::array kLongEffects = {SoundId::Arrival, SoundId::Chord,    SoundId::Fall,   SoundId::Drop,
                                     SoundId::Arpeggio, SoundId::Thud,    SoundId::Bright, SoundId::Glitch};

// One second of output with everything sounding at once: the bed at its richest stage, the main theme and eight
// overlapping effects. The "x_realtime" counter says how many seconds are mixed per second.
void BM_MixOneSecond(benchmark::State& state) {
  OfflineMixer mix(bank());
  mix.settings->stage = 3;
  mix.settings->intensity = 0.5f;
  const auto theme = main_theme();  // composed before the clock starts
  for (auto _ : state) {
    mix.ring().push(SetThemeCommand{theme, nullptr});
    for (const auto id : kLongEffects) mix.ring().push(PlayCommand{id, 0});
    float sum = 0.0f;
    for (std::uint32_t f = 0; f < kSampleRate; ++f) sum += mix.mixer.render_block().left;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

// One 1024-frame buffer of a 48 kHz stereo float device: resampling, clamping and conversion on top of mixing.
void BM_DeviceCallback48k(benchmark::State& state) {
  OfflineMixer mix(bank());
  OutputStage stage(std::make_unique<Mixer>(bank(), std::make_shared<CommandRing>(), mix.settings));
  std::array<float, 2048> buffer{};
  for (auto _ : state) {
    audio_output_callback(stage, std::span<float>(buffer), 2, 48'000);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_DeviceCallback48k)->Unit(benchmark::kMicrosecond);

void BM_BuildEffectBank(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(build_effect_bank());
}
BENCHMARK(BM_BuildEffectBank)->Unit(benchmark::kMillisecond);

constexpr std::array<const char*, kThemeCount> kThemeLabels{"main", "fugir", "sentinel", "expor", "apagar"};

void BM_ComposeTheme(benchmark::State& state) {
  const auto kind = static_cast<ThemeKind>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(compose_theme(kind));
  state.SetLabel(kThemeLabels[static_cast<std::size_t>(state.range(0))]);
}
BENCHMARK(BM_ComposeTheme)->DenseRange(0, kThemeCount - 1)->Unit(benchmark::kMillisecond);

// An output that opens at once and never pulls: what is left is the engine's own start-up work.
class InstantDevice final : public OutputDevice {
 public:
  std::unique_ptr<OutputStream> open(OutputStage&, EngineStatus&) override {
    return std::make_unique<OutputStream>();
  }
};

void BM_StartWorkingEngine(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = start_sound_engine(std::make_unique<InstantDevice>());
    benchmark::DoNotOptimize(engine.running());
  }
}
BENCHMARK(BM_StartWorkingEngine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
