#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "result.hpp"
#include "save/bytes.hpp"

namespace hv::save {

// Compresses a text into one bare DEFLATE stream (no zlib or gzip wrapper) at
// level 5: 32 hash-chain probes and lazy matching. Same text, same bytes.
Bytes deflate_raw(std::string_view text);

enum class InflateFailure {
  broken,     // not a valid stream, or it ends before its final block
  too_large,  // it would inflate to more than the cap
};

// Inflates a bare DEFLATE stream, refusing to produce more than `cap` bytes so
// that a crafted file cannot exhaust memory. Bytes after the final block are
// not read.
Result<std::string, InflateFailure> inflate_raw(ByteView stream, std::size_t cap);

}  // namespace hv::save
