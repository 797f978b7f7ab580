#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hv::json {

// The length of the well-formed UTF-8 sequence that starts at `bytes[0]`
// (1 to 4), or 0 when it is not one (overlong forms, surrogates and code
// points above U+10FFFF are not). `bytes` is not empty.
std::size_t utf8_sequence_length(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool valid_utf8(std::string_view bytes);

// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, unsigned code_point);

}  // namespace hv::json
