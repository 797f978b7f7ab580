// SENTINEL's reaction to his attention: the story's lines as it passes each
// level, and the purge when it is full on a monitored host.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"

namespace hv::engine {
namespace {

// Runs the beats of each level that attention has reached and that has not fired since the last
// purge, in story order. A jump from 10 to 60 passes levels 30 and 50 in one call, and both speak.
// Of two thresholds with the same `at`, only the first fires.
Lines threshold_lines(GameState& state) {
  Lines out;
  for (const auto& threshold : state.story->sentinel.thresholds) {
    if (state.attention < threshold.at || state.thresholds_fired.count(threshold.at)) continue;
    // Marked before the beats run, so the level already counts as fired while they do.
    state.thresholds_fired.insert(threshold.at);
    append(out, run_beats(state, threshold.beats));
  }
  return out;
}

// What Ruri says of each lost memory whose file has a `forget` line.
void forget_lines(const story::NodeData* node, const std::vector<MemoryRecord>& lost, Lines& out) {
  if (!node) return;
  for (const auto& memory : lost) {
    // A memory carries only its key, so its file is found by building each file's key again. A
    // memory with no matching file is passed over.
    auto file = std::find_if(node->files.begin(), node->files.end(),
                             [&](const auto& f) { return memory_path(node->ip, f.name) == memory.key; });
    if (file != node->files.end() && file->forget) out.push_back(TextLine{"› " + *file->forget, LineStyle::ruri});
  }
}

Lines purge(GameState& state) {
  const std::string here = state.current_host;
  const story::NodeData* node = host_node(state, here);
  // Copied out before the erase below, because the lines further down still need the titles and
  // keys.
  std::vector<MemoryRecord> lost;
  std::copy_if(state.memories.begin(), state.memories.end(), std::back_inserter(lost),
               [&](const auto& memory) { return memory.host == here; });
  state.purge_count = saturating_add(state.purge_count, 1);
  std::erase_if(state.memories, [&](const auto& memory) { return memory.host == here; });
  if (auto it = state.hosts.find(here); it != state.hosts.end()) it->second.owned = false;
  state.hidden_hosts.erase(here);

  Lines out{GlitchLine{1.6}, HapticLine{HapticKind::heavy}};
  append(out, run_beats(state, state.story->sentinel.purge));
  out.push_back(emit_line(state, key::purge_lost, LineStyle::err, {node_label(state, here).value_or(here)}));
  if (!lost.empty()) {
    std::string titles;
    for (const auto& memory : lost) titles += (titles.empty() ? "" : ", ") + memory.title;
    const auto count = static_cast<std::int64_t>(lost.size());
    out.push_back(TextLine{text_count(*state.text, key::purge_memories, count, {titles}), LineStyle::err});
    forget_lines(node, lost, out);
  }
  out.push_back(emit_line(state, key::purge_hole, LineStyle::ruri));
  // With the fired levels cleared as well, a level of 20 or less speaks again at the next tick if
  // attention is still 20; higher ones wait until it climbs back.
  state.attention = 20;
  state.thresholds_fired.clear();
  append(out, pushed_back(state));
  return out;
}

}  // namespace

bool host_monitored(const GameState& state, std::string_view key) {
  const auto* node = host_node(state, key);
  return node && node->monitored.value_or(false);
}

Lines purge_tick(GameState& state) {
  if (!state.attention_on || state.phase != Phase::playing) return {};
  Lines out = threshold_lines(state);
  // The phase is tested again because the beats just run were handed the state to change. At 99
  // nothing is purged; at 100 on a monitored host it is.
  if (state.phase == Phase::playing && state.attention > 99 && host_monitored(state, state.current_host)) {
    append(out, purge(state));
  }
  return out;
}

}  // namespace hv::engine
