/*
 * Copies a game state and a list of commands into a save record. The ending save is the same
 * record with the history cut to its first `ending_mark` commands.
 */
#include "engine/saved_game.hpp"

#include <algorithm>

namespace hv::engine {

save::SaveGame build_save(const GameState& state, std::vector<std::string> commands) {
  save::SaveGame save;
  // A game started past its prologue replays without its answers.
  save.version = state.prologue_kept ? 2 : 1;
  save.chapter = state.chapter;
  save.language = state.language;
  save.commands = std::move(commands);
  if (!state.start_marks.empty()) save.marks = state.start_marks;
  save.hints = state.hint_limit ? std::to_string(*state.hint_limit) : "unlimited";
  // A negative clock is stored as 0, because the cast to unsigned would turn -1 into a huge
  // number.
  save.clock = static_cast<std::uint64_t>(std::max<std::int64_t>(state.clock, 0));
  save.saved_at = "1970-01-01T00:00:00Z";
  return save;
}

std::optional<save::SaveGame> ending_save(const GameState& state) {
  if (state.ending_mark.value_or(0) == 0) return std::nullopt;
  // Capped so the end iterator stays inside the history: a mark of 12 with 10 commands takes all
  // 10.
  const std::size_t count = std::min(*state.ending_mark, state.history.size());
  return build_save(state, std::vector<std::string>(state.history.begin(), state.history.begin() + count));
}

}  // namespace hv::engine
