#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "result.hpp"
#include "save/bytes.hpp"
#include "save/sav_crypto.hpp"

namespace hv::save {

// A save file: magic (4 bytes), check value (32 bytes), then the JSON text as
// a bare DEFLATE stream XORed with the keystream. The check value is the HMAC
// of the magic followed by the stored payload. No length field, no trailer.
inline constexpr std::array<std::uint8_t, 4> sav_magic = {'H', 'S', 'V', 0x01};
inline constexpr std::size_t sav_check_value_offset = sav_magic.size();
inline constexpr std::size_t sav_payload_offset = sav_check_value_offset + std::tuple_size_v<SavCheckValue>;

// No save inflates to more than this; a file that would is refused.
inline constexpr std::size_t sav_inflate_cap = std::size_t{64} << 20;

// Why a file did not open, in the order the checks run. Callers may treat all
// alike; the developer tools name them.
enum class SavRefusal {
  too_short,         // 36 bytes or fewer: no payload
  wrong_magic,       // not a save file, or another format version
  check_value,       // damaged, edited, or sealed under another key
  broken_deflate,    // the payload is not a complete DEFLATE stream
  too_large,         // the payload would inflate past the cap
};

// A short stable name of a refusal, for logs and tools.
std::string_view sav_refusal_name(SavRefusal refusal);

// Seals a JSON text into a save file. Deterministic: the same text and key
// always give the same bytes.
Bytes seal_sav(std::string_view json_text, const SavKey& key = sav_key_material());

// Wraps an already compressed stream: scrambles it, computes the check value
// and puts the magic in front.
Bytes sav_enclose(ByteView deflate_stream, const SavKey& key = sav_key_material());

// Opens a whole save file and gives back its JSON text, unchecked as UTF-8 or
// JSON.
Result<std::string, SavRefusal> open_sav(ByteView file, const SavKey& key = sav_key_material());

}  // namespace hv::save
