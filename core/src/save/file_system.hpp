#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "result.hpp"
#include "save/bytes.hpp"

namespace hv::save {

// A failed file operation: the system's error code (0 when the failure is not
// the system's) and its text.
struct IoError {
  int code = 0;
  std::string text;
};

// The error of a failed system call, from its errno value.
IoError io_error(int code);

using FileHandle = int;

// The file operations a durable write needs, one call per step, so that tests
// can make any step fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates a folder and every missing ancestor; an existing folder is fine.
  virtual Status<IoError> create_directories(const std::filesystem::path& folder) = 0;
  // Opens a file for writing, creating it or emptying it.
  virtual Result<FileHandle, IoError> create_truncated(const std::filesystem::path& file) = 0;
  // Writes some of the bytes and tells how many; an interrupted write is an
  // error with code EINTR.
  virtual Result<std::size_t, IoError> write_some(FileHandle file, ByteView bytes) = 0;
  // Flushes the file's data to the disk.
  virtual Status<IoError> sync(FileHandle file) = 0;
  virtual Status<IoError> close(FileHandle file) = 0;
  // Moves a file onto a name, replacing what was there, in one step.
  virtual Status<IoError> rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Flushes a folder's entries to the disk, so that a rename survives a crash.
  virtual Status<IoError> sync_directory(const std::filesystem::path& folder) = 0;
  virtual Status<IoError> remove(const std::filesystem::path& file) = 0;
};

// The real file system of this machine.
FileSystem& system_file_system();

// Reads a whole file.
Result<Bytes, IoError> read_file_bytes(const std::filesystem::path& file);

}  // namespace hv::save
