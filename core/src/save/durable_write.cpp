/*
 * Replaces a file through a temporary sibling: fill, flush, close, rename, then flush the folder.
 * Each step runs only if the one before it succeeded, and all of them go through the given
 * FileSystem.
 */
#include "save/durable_write.hpp"

#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>

#include "save/lossy_utf8.hpp"

namespace hv::save {
namespace {

std::filesystem::path folder_of(const std::filesystem::path& target) {
  // A bare file name has an empty parent path, which could not be created or opened as a folder.
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

Status<IoError> write_all(FileSystem& file_system, FileHandle file, ByteView bytes) {
  while (!bytes.empty()) {
    auto written = file_system.write_some(file, bytes);
    // An interrupted write is tried again with the same remaining bytes.
    if (!written && written.error().code == EINTR) continue;
    if (!written) return failure(written.error());
    // Zero progress would repeat forever, so it ends the loop as an error with code 0, not a
    // system one.
    if (written.value() == 0) return failure(IoError{0, "failed to write whole buffer"});
    bytes = bytes.subspan(written.value());
  }
  return Done{};
}

// Fills and closes the temporary file; the handle is closed whatever happens.
Status<IoError> fill_and_close(FileSystem& file_system, FileHandle file, ByteView bytes) {
  auto filled = write_all(file_system, file, bytes);
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  if (filled) filled = file_system.sync(file);
  if (!filled) {
    file_system.close(file);
    return filled;
  }
  return file_system.close(file);
}

}  // namespace

std::filesystem::path durable_temp_path(const std::filesystem::path& target, long process_id) {
  return folder_of(target) / fmt::format(".{}.{}.tmp", lossy_utf8(target.filename().native()), process_id);
}

Status<IoError> write_file_durably(const std::filesystem::path& target, ByteView bytes, FileSystem& file_system) {
  const std::filesystem::path folder = folder_of(target);
  if (auto made = file_system.create_directories(folder); !made) return made;

  const std::filesystem::path temp = durable_temp_path(target, static_cast<long>(::getpid()));
  auto written = [&]() -> Status<IoError> {
    auto file = file_system.create_truncated(temp);
    if (!file) return failure(file.error());
    if (auto filled = fill_and_close(file_system, file.value(), bytes); !filled) return filled;
    return file_system.rename(temp, target);
  }();
  if (!written) {
    file_system.remove(temp);  // may not exist; the first error is the one to report
    return written;
  }
  // The new content is already in place here, so a failure is reported but nothing is undone.
  return file_system.sync_directory(folder);
}

}  // namespace hv::save
