#pragma once

#include <string>
#include <string_view>

namespace hv::save {

// The bytes as UTF-8 text: each maximal run that is not valid UTF-8 (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a
// code point past U+10FFFF) becomes one U+FFFD. Valid text comes back as it is.
std::string lossy_utf8(std::string_view bytes);

}  // namespace hv::save
