// Stand-ins for the archive, sweep and hunt families until their own files
// land: the space count is the real rule; the crossing and the file
// inspection answer plainly that nothing happens.

#include "world/archive_hunt_entry.hpp"

#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "world/memories_view.hpp"

namespace hv::engine {

std::int64_t space_used(const GameState& state) {
  std::int64_t used = static_cast<std::int64_t>(state.memories.size());
  for (const auto* echo : carried_echoes(state)) used += echo_weight(state, *echo);
  return used;
}

CommandReply sweep_crossing(GameState& state, const story::SweepData&) { return unknown_command_line(state, "link"); }

CommandReply inspect_file_command(GameState& state, std::string_view name, std::size_t, bool) {
  return single_line_reply(emit_text(state, key::read_not_found, {name}));
}

}  // namespace hv::engine
