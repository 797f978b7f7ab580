#pragma once

// The autosave pass: after every command it brings the chapter's slot, the
// slot index and the campaign file up to date, in one synchronous pass.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "save/campaign.hpp"
#include "save/file_system.hpp"
#include "save/game_facts.hpp"
#include "save/save_log.hpp"
#include "save/save_slots.hpp"

namespace hv::save {

// What the saves layer keeps of the open chapter between passes.
struct SaveSession {
  std::filesystem::path saves_folder;
  Campaign campaign;
  SaveSlotIndex slots;
  // Set once the won chapter is in the campaign; cleared whenever a chapter
  // is opened or rebuilt from its checkpoint.
  bool chapter_end_recorded = false;
  // The campaign in memory holds a change that has not reached the disk yet;
  // every pass tries again until it has.
  bool campaign_unsaved = false;
  // The player has been told once in this run that a save was not written.
  bool save_error_reported = false;
  // Achievements earned during play and not shown yet, in list order.
  std::vector<std::string> new_achievements;
};

// Logs a failed save write and tells whether the player should now be told
// too (once per run): the error text for the "saves.writeFailed" line.
std::optional<std::string> report_save_error(SaveSession& session, const IoError& error, const SaveLog& log);

// One pass over the game as it stands after a command, at `now` (Unix
// seconds). A running game's slot holds its whole history; a lost game's the
// lines up to its checkpoint; a won chapter's slot is removed, but only once
// a campaign that records the win is on disk, so that a failed campaign write
// can never lose both. The result is the text of a failed write when the
// player is to be told of it.
std::optional<std::string> autosave(SaveSession& session, const GameFacts& game, std::int64_t now,
                                    const SaveLog& log, FileSystem& file_system = system_file_system());

}  // namespace hv::save
