#pragma once

// Older builds kept saves as plain JSON: "<chapter id>.json", campaign.json
// and one autosave.json holding the last game played. At start they are
// sealed into save files; each converted file is moved to the first free
// "<stem>.<n>.bak" beside it, never deleted.

#include <filesystem>
#include <string_view>

#include "save/file_system.hpp"
#include "save/save_log.hpp"

namespace hv::save {

// The first "<stem>.<n>.bak" in the folder, n = 1, 2, ..., that does not
// exist.
std::filesystem::path backup_path(const std::filesystem::path& folder, std::string_view stem);

// Converts the old .json saves, only while the folder holds no .sav entry at
// all. A file whose stem is neither a catalogue chapter id nor "campaign" is
// not a save of this game and stays as it is.
void convert_json_saves(const std::filesystem::path& saves_folder, const SaveLog& log,
                        FileSystem& file_system = system_file_system());

// Converts autosave.json into its chapter's slot, keeping the newer of the two
// saves and moving the other aside.
void convert_autosave_json(const std::filesystem::path& saves_folder, const SaveLog& log,
                           FileSystem& file_system = system_file_system());

}  // namespace hv::save
