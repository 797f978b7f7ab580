// Cost of writing and reading one save of about 100 KB of JSON text, the size
// of a long game's slot.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "save/autosave.hpp"
#include "save/durable_write.hpp"
#include "save/engine_facts.hpp"
#include "save/replay.hpp"
#include "save/sav_container.hpp"

namespace {

std::string save_text() {
  std::string text = "{\n  \"chapter\" : \"chapter1\",\n  \"clock\" : 1545,\n  \"commands\" : [\n";
  for (int i = 0; text.size() < 100 * 1024; ++i) {
    text += "    \"cat \\/home\\/ruri\\/notes-" + std::to_string(i * 7919 % 100003) + ".txt | grep key\",\n";
  }
  return text + "    \"ls\"\n  ],\n  \"language\" : \"en\",\n  \"savedAt\" : \"2026-01-02T10:15:00Z\",\n  \"version\" : 2\n}";
}

std::filesystem::path bench_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "halvorsund-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path();
  return pattern;
}

void BM_Seal(benchmark::State& state) {
  const std::string text = save_text();
  for (auto _ : state) benchmark::DoNotOptimize(hv::save::seal_sav(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Seal)->Unit(benchmark::kMicrosecond);

void BM_SealAndWriteDurably(benchmark::State& state) {
  const std::string text = save_text();
  const std::filesystem::path folder = bench_folder();
  const std::filesystem::path target = folder / "chapter1.sav";
  for (auto _ : state) {
    if (!hv::save::write_file_durably(target, hv::save::seal_sav(text))) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SealAndWriteDurably)->Unit(benchmark::kMicrosecond);

void BM_Open(benchmark::State& state) {
  const std::string text = save_text();
  const hv::save::Bytes file = hv::save::seal_sav(text);
  for (auto _ : state) benchmark::DoNotOptimize(hv::save::open_sav(file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

// A save of chapter 1 with 1,000 typed lines that keeps the chapter running:
// the prologue answers, a first read, then a round of cheap commands.
hv::save::SaveGame thousand_line_save() {
  hv::save::SaveGame save;
  save.version = 2;
  save.chapter = "chapter1";
  save.language = hv::story::Language::en;
  save.hints = "3";
  save.saved_at = "2026-01-02T10:15:00Z";
  save.commands = {"2", "2", "1", "read readme.txt"};
  const char* round[] = {"ls", "memories", "help", "status", "threads", "hint", "skills", "scan"};
  for (std::size_t i = 0; save.commands.size() < 1000; ++i) save.commands.emplace_back(round[i % std::size(round)]);
  return save;
}

// Restoring that game: a fresh chapter fed every line through the engine,
// the whole transcript rebuilt.
void BM_ReplayThousandLines(benchmark::State& state) {
  const hv::save::SaveGame save = thousand_line_save();
  std::size_t transcript = 0;
  bool running = false;
  for (auto _ : state) {
    auto replay = hv::save::replay_save(save, true);
    if (!replay) {
      state.SkipWithError("replay failed");
      return;
    }
    transcript = replay->transcript.size();
    running = replay->game.phase == hv::engine::Phase::playing;
    benchmark::DoNotOptimize(replay);
  }
  state.counters["transcript_lines"] = static_cast<double>(transcript);
  state.counters["still_playing"] = running ? 1 : 0;
}
BENCHMARK(BM_ReplayThousandLines)->Unit(benchmark::kMillisecond);

// One autosave pass of that game after a command: take its facts, build the
// save text, seal it and write the slot durably (the campaign is unchanged,
// as after most commands).
void BM_AutosavePass(benchmark::State& state) {
  auto replay = hv::save::replay_save(thousand_line_save(), true);
  if (!replay) {
    state.SkipWithError("replay failed");
    return;
  }
  hv::save::SaveSession session;
  session.saves_folder = bench_folder();
  const hv::save::SaveLog log = [](std::string_view) {};
  std::int64_t now = 1'780'000'000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hv::save::autosave(session, hv::save::game_facts(replay->game), ++now, log));
  }
  std::filesystem::remove_all(session.saves_folder);
}
BENCHMARK(BM_AutosavePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
