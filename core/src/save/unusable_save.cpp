/*
 * Renames a save that cannot be used to a stamped ".bad" name beside it, then trims the older
 * copies of that same file. The new name comes from the time and from what already exists in the
 * folder, so an existing copy's name is not chosen again. Trimming happens only after a successful
 * move.
 */
#include "save/unusable_save.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "save/lossy_utf8.hpp"
#include "save/save_folder_files.hpp"
#include "save/stored_time.hpp"

namespace hv::save {
namespace {

// A bare file name has an empty parent path, so the current folder is named outright for listing
// and joining.
std::filesystem::path folder_of(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The copies of one file, oldest first: their stamps sort as their names do.
std::vector<std::filesystem::path> copies_of(const std::filesystem::path& file) {
  const std::string prefix = file.filename().native() + ".";
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : list_save_dir(folder_of(file))) {
    const std::string name = entry.filename().native();
    // The length test asks for at least one character between the prefix and ".bad". Without it
    // "a.sav.bad" would pass for file "a.sav", since one dot would serve both tests.
    if (name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".bad")) copies.push_back(entry);
  }
  return copies;
}

std::string shown(const std::filesystem::path& file) { return lossy_utf8(file.filename().native()); }

}  // namespace

std::filesystem::path unusable_copy_path(const std::filesystem::path& file, std::int64_t now) {
  const std::string base = file.filename().native() + "." + file_name_stamp(now);
  std::filesystem::path copy = folder_of(file) / (base + ".bad");
  // Stamps count whole seconds, so a second move within the same second needs a number to get its
  // own name.
  for (int n = 2; path_exists(copy); ++n) copy = folder_of(file) / fmt::format("{}-{}.bad", base, n);
  return copy;
}

Status<IoError> move_unusable_aside(const std::filesystem::path& file, std::int64_t now, const SaveLog& log,
                                    FileSystem& file_system) {
  const std::filesystem::path copy = unusable_copy_path(file, now);
  auto moved = file_system.rename(file, copy);
  if (!moved) {
    log(fmt::format("halvorsund: save ilegível {} não pôde ser guardado à parte: {}", shown(file), moved.error().text));
    // Returning here leaves the older copies alone when no new one was made.
    return moved;
  }
  log(fmt::format("halvorsund: save ilegível {} guardado como {}", shown(file), shown(copy)));
  auto copies = copies_of(file);
  if (copies.size() > kept_unusable_copies) {
    // The copy just made is counted too. With 5 found and 3 kept, the list is cut to its first 2,
    // the oldest, and those are removed.
    copies.resize(copies.size() - kept_unusable_copies);
    for (const auto& old : copies) file_system.remove(old);
  }
  return moved;
}

}  // namespace hv::save
