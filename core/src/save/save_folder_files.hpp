#pragma once

// The small file operations around the saves folder: listing it, the
// extension rule of save file names, reading a file when it is there.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hv::save {

// Full paths of the folder's entries, files and folders alike, in ascending
// path order. A missing or unreadable folder gives an empty list.
std::vector<std::filesystem::path> list_save_dir(const std::filesystem::path& folder);

// True when the file name holds a point that is not its first character and
// the text after the last point is exactly `extension`.
bool has_extension(const std::filesystem::path& file, std::string_view extension);

// The file name before its last point, as text.
std::string file_stem_text(const std::filesystem::path& file);

bool path_exists(const std::filesystem::path& path);
bool is_folder(const std::filesystem::path& path);

}  // namespace hv::save
