#pragma once

#include <string>
#include <string_view>

namespace hv::json {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool valid_utf8(std::string_view bytes);

// Appends the UTF-8 form of one code point.
void append_utf8(std::string& out, unsigned code_point);

}  // namespace hv::json
