// Cost of writing and reading one save of about 100 KB of JSON text, the size
// of a long game's slot.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "save/autosave.hpp"
#include "save/durable_write.hpp"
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

// One autosave pass of a running 1,000-line game: build the save text, seal
// it and write the slot durably (the campaign is unchanged, as after most
// commands).
void BM_AutosavePass(benchmark::State& state) {
  hv::save::GameFacts game;
  game.save.chapter = "chapter1";
  game.save.version = 2;
  game.save.clock = 1545;
  for (int i = 0; i < 1000; ++i) game.save.commands.push_back("cat /home/ruri/notes-" + std::to_string(i) + ".txt");
  hv::save::SaveSession session;
  session.saves_folder = bench_folder();
  const hv::save::SaveLog log = [](std::string_view) {};
  std::int64_t now = 1'780'000'000;
  for (auto _ : state) benchmark::DoNotOptimize(hv::save::autosave(session, game, ++now, log));
  std::filesystem::remove_all(session.saves_folder);
}
BENCHMARK(BM_AutosavePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
