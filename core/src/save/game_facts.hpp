#pragma once

// What the saves layer reads of a running game: its save as it stands, its
// phase and marks, its checkpoint, and the few facts the achievements and the
// chapter-end record look at. The application builds it from the game state
// after every command; everything here works on this plain value, so the
// rules stay pure and are tested without a running engine.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "save/save_game.hpp"

namespace hv::save {

enum class GamePhase : std::uint8_t { prologue = 0, playing = 1, further = 2, won = 3, lost = 4 };

constexpr bool is_running(GamePhase phase) { return static_cast<std::uint8_t>(phase) <= 2; }

struct GameCheckpoint {
  std::size_t history_count = 0;           // history lines when it was reached
  std::optional<std::int64_t> clock;        // the clock at that moment, when recorded
};

// A file of the chapter's story, for the achievements that look at what was
// read.
struct StoryFile {
  std::string host_address;
  std::string name;
  bool hidden = false;
};

struct GameFacts {
  // The game's save over its whole history: chapter, language, starting
  // marks, hint allowance, version, clock and every recorded typed line.
  SaveGame save;
  GamePhase phase = GamePhase::playing;
  TextMap marks;  // the live marks
  std::map<std::string, std::int64_t> skill_levels;  // current level of each skill gained
  std::optional<GameCheckpoint> checkpoint;
  std::int64_t deadline = 0;  // the story's, in game minutes
  std::optional<std::int64_t> stop_at;
  bool night_shift = false;  // the story declares networks
  std::int64_t hints_used = 0;
  std::set<std::string> files_read;  // "<host address>/<file name>"
  std::vector<StoryFile> story_files;
  std::set<std::string> known_names;  // knowledge the player holds, e.g. "lore:v7"

  const std::string& chapter() const { return save.chapter; }
};

// The save of the game at its last checkpoint: the lines typed up to it.
std::optional<SaveGame> checkpoint_save(const GameFacts& game);

// The slot save of a defeated game: the lines up to its checkpoint, plus
// "retry" when the checkpoint lies less than 30 minutes before the deadline so
// that the replayed game also gets the extra time. Nothing when there is no
// checkpoint to go back to.
std::optional<SaveGame> checkpoint_slot_save(const GameFacts& game);

}  // namespace hv::save
