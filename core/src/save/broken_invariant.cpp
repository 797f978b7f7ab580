/*
 * Prints the reason to stderr, then aborts without running destructors or atexit handlers.
 */
#include "save/broken_invariant.hpp"

#include <cstdio>
#include <cstdlib>

namespace hv::save {

void stop_on_broken_invariant(std::string_view what) {
  std::fprintf(stderr, "halvorsund: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace hv::save
