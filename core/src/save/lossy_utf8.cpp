#include "save/lossy_utf8.hpp"

#include <cstdint>

namespace hv::save {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// What a lead byte promises: how many bytes in all, and the range its first
// continuation byte must lie in (this is what rules out overlong forms,
// surrogates and code points past U+10FFFF).
struct Lead {
  std::size_t length;
  std::uint8_t low;
  std::uint8_t high;
};

constexpr Lead lead_of(std::uint8_t byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

std::uint8_t byte_at(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

// The sequence that begins at `start`: its bytes when valid, otherwise the
// bytes of the broken run that one U+FFFD replaces.
struct Sequence {
  std::size_t length;
  bool valid;
};

Sequence sequence_at(std::string_view bytes, std::size_t start) {
  const Lead lead = lead_of(byte_at(bytes, start));
  if (lead.length == 0) return {1, false};
  std::size_t i = start + 1;
  for (; i < start + lead.length; ++i) {
    if (i >= bytes.size()) break;
    const std::uint8_t low = i == start + 1 ? lead.low : std::uint8_t{0x80};
    const std::uint8_t high = i == start + 1 ? lead.high : std::uint8_t{0xBF};
    if (byte_at(bytes, i) < low || byte_at(bytes, i) > high) break;
  }
  return {i - start, i == start + lead.length};
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const Sequence sequence = sequence_at(bytes, i);
    text.append(sequence.valid ? bytes.substr(i, sequence.length) : replacement);
    i += sequence.length;
  }
  return text;
}

}  // namespace hv::save
