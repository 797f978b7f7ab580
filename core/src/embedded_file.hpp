#pragma once

#include <span>
#include <string_view>

namespace hv {

// One file built into the program: its file name and its exact bytes.
struct EmbeddedFile {
  std::string_view name;
  std::string_view bytes;
};

}  // namespace hv
