// The engine's answer time: one typed line on a small chapter, building a
// game state then replaying 1,000 recorded lines into it (as restoring a save
// does), and a built-in chapter played along its main path with every world
// step running, timed line by line.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chapter_start.hpp"
#include "engine/game_state.hpp"

namespace {

using namespace hv;

constexpr std::string_view chapter = R"({
  "title": "Bench", "start": "10.0.0.1", "clockStart": 500, "deadline": 100000,
  "intro": [{"ruri": "awake", "objective": "look around"}],
  "stageMessages": ["", "", "", ""], "stageDown": "", "people": [],
  "nodes": [
    {"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": ["10.0.0.2"], "owned": true, "files": [
      {"name": "notes.txt", "text": "one\ntwo\nthree", "knowledge": ["door"], "beats": [{"checkpoint": "notes", "ruri": "a door"}]},
      {"name": "memo.txt", "text": "a memo", "requires": ["door"], "beats": [{"setMarks": {"memo": "read"}}]},
      {"name": ".hidden", "text": "shh", "hidden": true},
      {"name": "log.txt", "text": "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8"}]},
    {"ip": "10.0.0.2", "name": "far", "x": 1, "y": 0, "links": [], "files": []}],
  "sentinel": {"wake": [], "thresholds": [], "purge": [], "riskyPersona": [], "report": []},
  "deadlineBeats": [], "ending": {"beats": [], "choices": [], "after": {}}
})";

constexpr std::array<std::string_view, 10> recorded = {
    "ls", "read notes.txt", "read memo.txt", "help", "help read", "lss", "read log.txt", "ls -a", "rm x", "clear"};

std::shared_ptr<const story::StoryData> bench_story() {
  static const auto story = std::make_shared<const story::StoryData>(story::read_story(chapter).value());
  return story;
}

engine::GameState fresh_game() {
  auto state = engine::make_game_state(bench_story(), "bench", story::Language::en, {});
  engine::start_chapter(state);
  return state;
}

void BM_OneTypedLine(benchmark::State& bench) {
  auto game = fresh_game();
  std::size_t n = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(engine::submit_line(game, recorded[n % recorded.size()]));
    if (++n % 1000 == 0) {
      bench.PauseTiming();
      game = fresh_game();
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_OneTypedLine)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_BuildAndReplay1000(benchmark::State& bench) {
  for (auto _ : bench) {
    auto game = fresh_game();
    for (std::size_t i = 0; i < 1000; ++i) benchmark::DoNotOptimize(engine::submit_line(game, recorded[i % recorded.size()]));
  }
}
BENCHMARK(BM_BuildAndReplay1000)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// A line of one megabyte: the game cuts it before answering.
void BM_MegabyteLine(benchmark::State& bench) {
  auto game = fresh_game();
  const std::string line(1 << 20, 'x');
  std::size_t n = 0;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(engine::submit_line(game, line));
    if (++n % 1000 == 0) {
      bench.PauseTiming();
      game = fresh_game();
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MegabyteLine)->Unit(benchmark::kMicrosecond);

// Chapter 1 in English along its main path, each run on a fresh game (built
// outside the timing). The time is that of the whole path; the counters give
// the median and the slowest single line over every run.
void BM_CampaignChapterReplay(benchmark::State& bench) {
  auto first = engine::new_game_state("chapter1", story::Language::en, {});
  if (!first || !first->story->main_path || first->story->main_path->empty()) {
    bench.SkipWithError("chapter1 has no main path");
    return;
  }
  const std::vector<std::string> path = *first->story->main_path;
  std::vector<double> line_us;
  for (auto _ : bench) {
    bench.PauseTiming();
    auto game = engine::new_game_state("chapter1", story::Language::en, {}).value();
    engine::start_chapter(game);
    bench.ResumeTiming();
    for (const auto& line : path) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(engine::submit_line(game, line));
      line_us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (game.phase != engine::Phase::won && game.phase != engine::Phase::choosing) {
      bench.SkipWithError("the main path no longer reaches the ending");
      return;
    }
  }
  auto middle = line_us.begin() + static_cast<std::ptrdiff_t>(line_us.size() / 2);
  std::nth_element(line_us.begin(), middle, line_us.end());
  bench.counters["median_line_us"] = *middle;
  bench.counters["slowest_line_us"] = *std::max_element(line_us.begin(), line_us.end());
  bench.counters["lines"] = static_cast<double>(path.size());
}
BENCHMARK(BM_CampaignChapterReplay)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
