#pragma once

#include <filesystem>

#include "result.hpp"
#include "save/bytes.hpp"
#include "save/file_system.hpp"

namespace hv::save {

// The temporary file a process writes before it moves it onto the target:
// "." + the target's file name + "." + the process id + ".tmp", in the
// target's folder.
std::filesystem::path durable_temp_path(const std::filesystem::path& target, long process_id);

// Writes a whole file so that the target holds, at every moment and after any
// crash, either its complete old content or the complete new one: the bytes go
// to the temporary file, which is flushed to the disk and renamed over the
// target, and then the folder is flushed so the rename itself survives. Any
// failure before the rename removes the temporary file and leaves the target
// as it was; the first error is returned. The target's folder is created when
// missing.
Status<IoError> write_file_durably(const std::filesystem::path& target, ByteView bytes,
                                   FileSystem& file_system = system_file_system());

}  // namespace hv::save
