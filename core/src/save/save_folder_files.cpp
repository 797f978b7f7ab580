/*
 * Lists the saves folder and answers simple questions about names and paths. The file system
 * queries use the error_code overloads, so a path that cannot be examined gives an empty list or
 * false instead of an exception.
 */
#include "save/save_folder_files.hpp"

#include <algorithm>
#include <system_error>

#include "save/lossy_utf8.hpp"

namespace hv::save {

std::vector<std::filesystem::path> list_save_dir(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // An error partway ends the loop and keeps the entries found so far.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) entries.push_back(it->path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool has_extension(const std::filesystem::path& file, std::string_view extension) {
  const std::string name = file.filename().native();
  const std::size_t point = name.rfind('.');
  return point != std::string::npos && point > 0 && std::string_view(name).substr(point + 1) == extension;
}

std::string file_stem_text(const std::filesystem::path& file) {
  const std::string name = file.filename().native();
  // Without a point rfind gives npos, and substr then returns the whole name.
  return lossy_utf8(name.substr(0, name.rfind('.')));
}

bool path_exists(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status looks at the link itself, so a dangling link still counts as an existing path.
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found && !error;
}

bool is_folder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace hv::save
