/*
 * Implements the file operations on POSIX calls and turns each failure into an IoError with its
 * errno value and text. The write, sync and close methods work on a plain descriptor that the
 * caller owns and must close. Whole-file reading stands apart as a free function that opens and
 * closes its own descriptor.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "save/file_system.hpp"

namespace hv::save {
namespace {

// For calls that return 0 on success; it must run right after the call, before anything else can
// change errno.
Status<IoError> done_or_errno(int system_result) {
  if (system_result == 0) return Done{};
  return failure(io_error(errno));
}

IoError error_of(const std::error_code& error) { return {error.value(), error.message()}; }

class PosixFileSystem final : public FileSystem {
 public:
  Status<IoError> create_directories(const std::filesystem::path& folder) override {
    std::error_code error;
    // The error_code overload reports failure through the variable instead of throwing a
    // filesystem_error.
    std::filesystem::create_directories(folder, error);
    if (error) return failure(error_of(error));
    return Done{};
  }

  Result<FileHandle, IoError> create_truncated(const std::filesystem::path& file) override {
    // The process umask narrows mode 0666, and O_CLOEXEC keeps the descriptor from leaking into
    // programs the process executes.
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (handle < 0) return failure(io_error(errno));
    return handle;
  }

  // A short count is a normal result, so the caller has to loop over the rest.
  Result<std::size_t, IoError> write_some(FileHandle file, ByteView bytes) override {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0) return failure(io_error(errno));
    return static_cast<std::size_t>(written);
  }

  Status<IoError> sync(FileHandle file) override { return done_or_errno(::fsync(file)); }

  Status<IoError> close(FileHandle file) override { return done_or_errno(::close(file)); }

  Status<IoError> rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return done_or_errno(::rename(from.c_str(), to.c_str()));
  }

  Status<IoError> sync_directory(const std::filesystem::path& folder) override {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return failure(io_error(errno));
    // The result, errno included, is captured before close can overwrite it.
    auto synced = done_or_errno(::fsync(handle));
    ::close(handle);
    return synced;
  }

  Status<IoError> remove(const std::filesystem::path& file) override { return done_or_errno(::unlink(file.c_str())); }
};

}  // namespace

IoError io_error(int code) { return error_of(std::error_code(code, std::system_category())); }

FileSystem& system_file_system() {
  // Built on the first call and shared by all callers; it holds no state of its own.
  static PosixFileSystem file_system;
  return file_system;
}

Result<Bytes, IoError> read_file_bytes(const std::filesystem::path& file) {
  const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0) return failure(io_error(errno));
  Bytes bytes;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(handle, chunk, sizeof chunk);
    // A signal arrived before any data was read, so the same read is repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const IoError error = io_error(errno);  // a folder fails here, with EISDIR
      ::close(handle);
      return failure(error);
    }
    // Zero bytes means the end of the file; an empty file gives empty Bytes, not an error.
    if (got == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(handle);
  return bytes;
}

}  // namespace hv::save
