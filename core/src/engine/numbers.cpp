/*
 * Parses and adds 64-bit integers without ever overflowing: parsing gives no value, addition stops
 * at the limit.
 */
#include "engine/numbers.hpp"

#include <limits>

namespace hv::engine {

std::optional<std::int64_t> parse_int_arg(std::string_view text) {
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulate as a negative number so the minimum value fits.
  std::int64_t value = 0;
  constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // For a last digit of 8 the bound is -922337203685477580, which just reaches the minimum; for
    // 9 it is one closer to zero, so that same value is refused.
    if (value < (min + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == min) return std::nullopt;
    value = -value;
  }
  return value;
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) {
    // Overflow needs two operands of the same sign, so the sign of b alone picks the end.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

}  // namespace hv::engine
