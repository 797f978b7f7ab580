#pragma once

#include <string_view>

namespace hv::save {

// Stops the program when something that cannot fail did fail (the compressor,
// the hash functions): going on could only write a wrong save.
[[noreturn]] void stop_on_broken_invariant(std::string_view what);

}  // namespace hv::save
