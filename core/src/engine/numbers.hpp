#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hv::engine {

// A decimal integer with an optional leading sign and nothing else; none for
// anything else or on overflow.
std::optional<std::int64_t> parse_int_arg(std::string_view text);

// parse_int_arg, or 0.
inline std::int64_t int_or_zero(std::string_view text) { return parse_int_arg(text).value_or(0); }

// Addition and subtraction that stop at the ends of the 64-bit range.
std::int64_t saturating_add(std::int64_t a, std::int64_t b);

}  // namespace hv::engine
