#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "save/bytes.hpp"

namespace hv::save {

using SavSeed = std::array<std::uint8_t, 20>;
using SavKey = std::array<std::uint8_t, 32>;
using SavCheckValue = std::array<std::uint8_t, 32>;

// The seed this build seals and opens save files with.
SavSeed sav_seed();

// The container key: the SHA-256 digest of a seed.
SavKey sav_key_from_seed(const SavSeed& seed);

// The key of this build, computed again on every call and kept nowhere.
SavKey sav_key_material();

// XORs a run with the keystream from block 0 on. Block i is the SHA-256
// digest of the key followed by i as a little-endian 64-bit integer. The same
// call scrambles and unscrambles.
Bytes sav_keystream_xor(ByteView run, const SavKey& key);

// HMAC-SHA-256 under the key of the parts, one after another.
SavCheckValue sav_check_value(std::initializer_list<ByteView> parts, const SavKey& key);

// Compares two check values in constant time, wherever they differ.
bool same_check_value(ByteView a, ByteView b);

}  // namespace hv::save
