#pragma once

// A save file that exists but cannot be used (a damaged disk block, a file
// sealed by a build with another seed, a text that does not read) is never
// left where the next write would replace it: it is moved aside to
// "<file name>.<time stamp>.bad" in the same folder, so the player or a
// maintainer can still recover it, and the move is logged. Only the newest few
// of those copies are kept per file.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "save/file_system.hpp"
#include "save/save_log.hpp"

namespace hv::save {

inline constexpr std::size_t kept_unusable_copies = 3;

// The name a file is moved to: "<file name>.<stamp>.bad", with "-2", "-3" ...
// after the stamp when that name is taken.
std::filesystem::path unusable_copy_path(const std::filesystem::path& file, std::int64_t now);

// Moves the file aside, drops the oldest copies of that file beyond the kept
// few, and logs what happened. The result is the move's.
Status<IoError> move_unusable_aside(const std::filesystem::path& file, std::int64_t now, const SaveLog& log,
                                    FileSystem& file_system = system_file_system());

}  // namespace hv::save
