#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/line_processor.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"

namespace hv::engine {

void charge_command(GameState& state, std::string_view word) {
  auto price = command_cost(word);
  if (!price) price = module_command_cost(word);
  if (!price) return;
  std::int64_t minutes = price->minutes;
  if (const auto& costs = state.story->costs) {
    if (auto it = costs->find(std::string(word)); it != costs->end()) minutes = it->second;
  }
  state.clock = saturating_add(state.clock, minutes);
  if (!state.attention_on) return;
  const auto* node = host_node(state, state.current_host);
  if (node && node->monitored.value_or(false)) {
    state.attention = std::min<std::int64_t>(saturating_add(state.attention, price->noise), 100);
  } else if (price->noise > 0) {
    state.attention = std::max<std::int64_t>(state.attention - 6, 0);
  }
}

}  // namespace hv::engine
