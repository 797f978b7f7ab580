#pragma once

// Settling the saves on disk when the game starts: the saves folder, the
// conversion of old saves, the slot index, the campaign, and the chapter the
// game opens with.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "save/autosave.hpp"
#include "save/campaign.hpp"
#include "save/chapter_list.hpp"
#include "save/file_system.hpp"
#include "save/save_log.hpp"
#include "save/save_slots.hpp"

namespace hv::save {

// The environment values that choose the saves folder, read by the program
// at its edge and passed in; an empty value counts as unset.
struct SavesEnvironment {
  std::optional<std::string> halvorsund_saves;  // HALVORSUND_SAVES: the folder itself
  std::optional<std::string> halvorsund_home;   // HALVORSUND_HOME: the data folder
  std::optional<std::string> xdg_data_home;     // XDG_DATA_HOME
  std::optional<std::string> home;              // HOME
};

// HALVORSUND_SAVES, else "saves" in the data folder: HALVORSUND_HOME, else
// $XDG_DATA_HOME/Halvorsund, else ~/.local/share/Halvorsund. Nothing is
// created.
std::filesystem::path choose_saves_folder(const SavesEnvironment& environment);

// The campaign of the folder; the default one when there is none. A
// campaign.sav that is there but cannot be used is moved aside first, so that
// the next campaign write does not destroy the player's progress.
Campaign load_campaign(const std::filesystem::path& saves_folder, std::int64_t now, const SaveLog& log,
                       FileSystem& file_system = system_file_system());

struct SavesAtStart {
  SaveSession session;
  std::string start_chapter;
};

// Converts old saves, reads the slots and the campaign, catches up on
// achievements earned by the campaign alone (not shown), and picks the start
// chapter: the most recently saved slot, else the furthest open chapter not
// yet won, else "chapter1".
SavesAtStart load_saves(const std::filesystem::path& saves_folder, std::int64_t now, const ChapterList& chapters,
                        const SaveLog& log, FileSystem& file_system = system_file_system());

}  // namespace hv::save
