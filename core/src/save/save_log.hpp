#pragma once

#include <functional>
#include <string_view>

namespace hv::save {

// Where the saves layer sends its diagnostics: one complete line each, without
// the line break ("halvorsund: ..."). The program writes them to standard
// error; tests collect them.
using SaveLog = std::function<void(std::string_view line)>;

}  // namespace hv::save
