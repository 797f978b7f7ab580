// `memories`: where Ruri keeps what she has read, host by host, with the
// hosts SENTINEL watches marked at risk; in a chapter with limited room, first
// how full it is and which echoes she carries or can now put together.

#include <algorithm>
#include <set>

#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "world/archive.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

// Builds the reply that lists the stored memories, one row per host, headed by a space meter when
// the story sets a memory limit. memories_arm only reads the game state: space_block supplies the
// meter and the echo rows, then the memories are grouped by host and each row is coloured by
// whether that host is monitored. One watched host is enough to add the closing risk line.
std::string repeat_text(std::string_view text, std::int64_t times) {
  std::string out;
  for (std::int64_t i = 0; i < times; ++i) out += text;
  return out;
}

bool host_monitored(const GameState& state, std::string_view host) {
  const auto* node = host_node(state, host);
  return node && node->monitored.value_or(false);
}

Lines space_block(const GameState& state, std::int64_t limit) {
  const std::int64_t used = world::space_used(state);
  // The full squares stop at the limit and a negative count draws nothing, so an overfull archive
  // keeps the bar's width: 7 used of 5 gives five full squares, while the number beside it still
  // says 7.
  const std::string bar = repeat_text("■", std::min(used, limit)) + repeat_text("□", limit - used);
  Lines out{emit_line(state, key::space_bar, LineStyle::hl, {bar, std::to_string(used), std::to_string(limit)})};
  for (const auto* echo : carried_echoes(state)) {
    out.push_back(text_line("  ◈ " + echo->title + " (" + std::to_string(world::echo_weight(state, *echo)) + ")", LineStyle::ok));
  }
  for (const auto* echo : carriable_echoes(state)) {
    out.push_back(emit_line(state, key::mem_carriable, LineStyle::sys, {echo->title, echo->id}));
  }
  return out;
}

}  // namespace

CommandReply memories_arm(CommandContext& ctx) {
  const GameState& state = ctx.state;
  CommandReply reply{{}, true};
  if (const auto& limit = state.story->memory_limit) reply.lines = space_block(state, *limit);
  if (state.memories.empty()) {
    reply.lines.push_back(emit_line(state, key::mem_none, LineStyle::sys));
    return reply;
  }
  reply.lines.push_back(emit_line(state, key::mem_header, LineStyle::plain));
  std::set<std::string> hosts;
  // The set gives each host a single row, in sorted order, however many memories came from it.
  for (const auto& memory : state.memories) hosts.insert(memory.host);
  bool at_risk = false;
  for (const auto& host : hosts) {
    std::string titles;
    for (const auto& memory : state.memories) {
      if (memory.host == host) titles += (titles.empty() ? "" : ", ") + memory.title;
    }
    const bool watched = host_monitored(state, host);
    at_risk = at_risk || watched;
    reply.lines.push_back(text_line("  " + node_label(state, host).value_or(host) + ": " + titles,
                                    watched ? LineStyle::err : LineStyle::ok));
  }
  if (at_risk) reply.lines.push_back(emit_line(state, key::mem_risk, LineStyle::sys));
  return reply;
}

}  // namespace hv::engine
