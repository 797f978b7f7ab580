/*
 * Turns a JSON text into the bytes of a save file and back. Sealing compresses the text, XORs the
 * stream with the keystream and then computes the check value over the magic and the scrambled
 * bytes; opening takes the same steps backwards and stops at the first that fails. Both directions
 * share the key and the offsets, so a change to either alone makes existing files unreadable.
 */
#include "save/sav_container.hpp"

#include <algorithm>

#include "save/raw_deflate.hpp"

namespace hv::save {
namespace {

struct RefusalName {
  SavRefusal refusal;
  std::string_view name;
};

constexpr RefusalName refusal_names[] = {
    {SavRefusal::too_short, "too-short"},
    {SavRefusal::wrong_magic, "wrong-magic"},
    {SavRefusal::check_value, "check-value"},
    {SavRefusal::broken_deflate, "broken-deflate"},
    {SavRefusal::too_large, "too-large"},
};

constexpr SavRefusal inflate_refusal(InflateFailure failure) {
  return failure == InflateFailure::too_large ? SavRefusal::too_large : SavRefusal::broken_deflate;
}

}  // namespace

std::string_view sav_refusal_name(SavRefusal refusal) {
  for (const auto& entry : refusal_names) {
    if (entry.refusal == refusal) return entry.name;
  }
  return "unknown";
}

Bytes sav_enclose(ByteView deflate_stream, const SavKey& key) {
  const Bytes payload = sav_keystream_xor(deflate_stream, key);
  const SavCheckValue check = sav_check_value({sav_magic, payload}, key);
  Bytes file(sav_payload_offset + payload.size());
  std::copy(sav_magic.begin(), sav_magic.end(), file.begin());
  std::copy(check.begin(), check.end(), file.begin() + sav_check_value_offset);
  std::copy(payload.begin(), payload.end(), file.begin() + sav_payload_offset);
  return file;
}

Bytes seal_sav(std::string_view json_text, const SavKey& key) { return sav_enclose(deflate_raw(json_text), key); }

Result<std::string, SavRefusal> open_sav(ByteView file, const SavKey& key) {
  // A file of exactly 36 bytes (4 + 32) has an empty payload and is refused too. Past this line
  // the magic comparison and both subspans stay inside the file.
  if (file.size() <= sav_payload_offset) return failure(SavRefusal::too_short);
  if (!std::equal(sav_magic.begin(), sav_magic.end(), file.begin())) return failure(SavRefusal::wrong_magic);
  const ByteView stored_check = file.subspan(sav_check_value_offset, sav_payload_offset - sav_check_value_offset);
  const ByteView payload = file.subspan(sav_payload_offset);
  // The check covers the stored, still scrambled bytes, so damage or another key is reported here
  // and never reaches the inflater as a confusing stream error.
  if (!same_check_value(sav_check_value({sav_magic, payload}, key), stored_check)) {
    return failure(SavRefusal::check_value);
  }
  auto text = inflate_raw(sav_keystream_xor(payload, key), sav_inflate_cap);
  if (!text) return failure(inflate_refusal(text.error()));
  return std::move(text).value();
}

}  // namespace hv::save
