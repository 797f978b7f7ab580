/*
 * Charges a command's minutes to the clock and, while attention is on, lets its noise raise
 * attention on a monitored host or ease it elsewhere.
 */
#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/line_processor.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"

namespace hv::engine {

std::optional<std::int64_t> story_minutes(const story::StoryData& story, std::string_view word) {
  if (!story.costs) return std::nullopt;
  auto it = story.costs->find(std::string(word));
  if (it == story.costs->end()) return std::nullopt;
  return it->second;
}

void charge_command(GameState& state, std::string_view word) {
  auto price = command_cost(word);
  if (!price) price = module_command_cost(word);
  // A word without a built-in row stops here, before the story's prices are read.
  if (!price) return;
  // The story replaces the minutes only; the noise stays built in.
  const std::int64_t minutes = story_minutes(*state.story, word).value_or(price->minutes);
  state.clock = saturating_add(state.clock, minutes);
  if (!state.attention_on) return;
  const auto* node = host_node(state, state.current_host);
  if (node && node->monitored.value_or(false)) {
    // With attention at 95, "read" adds 10 and stops at 100; on an unmonitored host it would fall
    // to 89.
    state.attention = std::min<std::int64_t>(saturating_add(state.attention, price->noise), 100);
  } else if (price->noise > 0) {
    state.attention = std::max<std::int64_t>(state.attention - 6, 0);
  }
}

}  // namespace hv::engine
