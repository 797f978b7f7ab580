#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::engine {

// The closest command word to a typed word by edit distance, skipping the
// desktop words without a watched desktop and the network words without
// networks. Words of two characters or fewer get no suggestion.
std::optional<std::string> did_you_mean(std::string_view typed, bool has_desktop, bool has_networks);

// Levenshtein distance over code points, or a value above `limit` as soon as
// the distance is known to exceed it.
std::size_t edit_distance(std::u32string_view a, std::u32string_view b, std::size_t limit);

}  // namespace hv::engine
