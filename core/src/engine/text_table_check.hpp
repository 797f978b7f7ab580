#pragma once

// The rules the two built-in text tables must keep: the same keys, the same
// placeholders under each key, and every key the engine emits present.

#include <string>
#include <vector>

#include "engine/text_table.hpp"

namespace hv::engine {

// One line per broken rule, e.g. `en lacks "help.title"` or
// `"end.stats": placeholders {0} {1} in pt-BR, {0} in en`; empty when the
// tables agree.
std::vector<std::string> check_text_tables(const TextTable& portuguese, const TextTable& english);

}  // namespace hv::engine
