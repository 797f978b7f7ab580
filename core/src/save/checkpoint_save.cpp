/*
 * Cuts a game's save back to the lines typed up to its checkpoint, for resuming there or for
 * refilling the slot after a defeat.
 */
#include <algorithm>

#include "save/game_facts.hpp"

namespace hv::save {
namespace {

constexpr std::int64_t retry_slack_minutes = 30;

SaveGame save_with_lines(const GameFacts& game, std::size_t count) {
  SaveGame save = game.save;
  // The min lets resize only shorten the list, never pad it with empty commands.
  save.commands.resize(std::min(count, save.commands.size()));
  return save;
}

}  // namespace

std::optional<SaveGame> checkpoint_save(const GameFacts& game) {
  if (!game.checkpoint) return std::nullopt;
  return save_with_lines(game, game.checkpoint->history_count);
}

std::optional<SaveGame> checkpoint_slot_save(const GameFacts& game) {
  if (!game.checkpoint || game.checkpoint->history_count == 0) return std::nullopt;
  SaveGame save = save_with_lines(game, game.checkpoint->history_count);
  const auto& clock = game.checkpoint->clock;
  // With a deadline of 600, a checkpoint clock of 571 leaves 29 minutes and adds the line; 570
  // leaves exactly 30 and does not.
  if (clock && !game.stop_at && game.deadline - *clock < retry_slack_minutes) save.commands.emplace_back("retry");
  return save;
}

}  // namespace hv::save
