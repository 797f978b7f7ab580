#pragma once

// One save slot per chapter: "<chapter id>.sav" in the saves folder. Slot file
// names are made only from the catalogue's chapter ids, never from typed text
// or a file's content, so no save can name a file outside its slot.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"
#include "save/file_system.hpp"
#include "save/save_game.hpp"
#include "save/save_log.hpp"

namespace hv::save {

// Slot name (chapter id) to the save last read from or written to its file.
using SaveSlotIndex = std::map<std::string, SaveGame>;

bool is_catalogue_chapter(std::string_view id);

// "<id>.sav" in the folder, for a catalogue chapter id only.
std::optional<std::filesystem::path> slot_path(const std::filesystem::path& saves_folder, std::string_view id);

// Writes the save to the slot of its chapter through the durable write. A
// chapter that is not in the catalogue is refused without touching the disk.
Status<IoError> write_save_slot(const std::filesystem::path& saves_folder, const SaveGame& save,
                                FileSystem& file_system = system_file_system());

// Deletes the slot's file (a failure is ignored) and drops it from the index.
void remove_save_slot(const std::filesystem::path& saves_folder, SaveSlotIndex& index, std::string_view id,
                      FileSystem& file_system = system_file_system());

// Reads every slot file of the folder. A slot file that exists but cannot be
// used is moved aside (see unusable_save.hpp) so that the next autosave does
// not overwrite it. Files that are not slots of catalogue chapters, and the
// campaign file, are left alone.
SaveSlotIndex read_slot_index(const std::filesystem::path& saves_folder, std::int64_t now, const SaveLog& log,
                              FileSystem& file_system = system_file_system());

// How long ago a stored time was, against `now`, in Portuguese or English:
// "agora", "há 5 minutos", "yesterday", "3 days ago", the date after 30 days;
// empty when the text is not a stored time.
std::string relative_age_text(std::string_view saved_at, bool english, std::int64_t now);

}  // namespace hv::save
