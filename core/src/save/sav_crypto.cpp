/*
 * Derives the save key from the build's seed and gives the container its two primitives, a
 * keystream made of numbered SHA-256 blocks and an HMAC check value. The seed text becomes bytes
 * at compile time and is hashed into the key at run time. OpenSSL objects are held by unique_ptr,
 * and a failed OpenSSL call goes to stop_on_broken_invariant, so the functions have no error
 * result for callers to handle.
 */
#include "save/sav_crypto.hpp"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>
#include <memory>

#include "save/broken_invariant.hpp"

#ifndef HV_SAV_SEED
#error "HV_SAV_SEED (40 hex digits) must be defined by the build"
#endif

namespace hv::save {
namespace {

// The seed is a build setting so that every build reads every other build's
// saves unless someone changes it on purpose. It seals save files against
// damage and hand editing; it is not a secret and protects nothing from a
// determined reader.
constexpr char seed_hex[] = HV_SAV_SEED;
// sizeof counts the closing zero of the literal, hence 2 * 20 + 1 = 41. This also keeps the
// indices in parse_seed inside the text.
static_assert(sizeof(seed_hex) == 2 * std::tuple_size_v<SavSeed> + 1, "the save seed is 40 hex digits");

constexpr int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr SavSeed parse_seed() {
  SavSeed seed{};
  for (std::size_t i = 0; i < seed.size(); ++i) {
    const int high = hex_digit(seed_hex[2 * i]);
    const int low = hex_digit(seed_hex[2 * i + 1]);
    // build_seed is constexpr, so reaching this throw is a compile error and not an exception at
    // run time.
    if (high < 0 || low < 0) throw "the save seed holds a character that is not a hex digit";
    // The first digit of a pair is the high half: "1f" gives 1 * 16 + 15 = 31.
    seed[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return seed;
}

constexpr SavSeed build_seed = parse_seed();

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct MacFree {
  void operator()(EVP_MAC* mac) const { EVP_MAC_free(mac); }
};
struct MacContextFree {
  void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

// The OpenSSL calls passed here report success as 1; zero and negative results both count as
// failure.
void require(int openssl_result, const char* what) {
  if (openssl_result != 1) stop_on_broken_invariant(what);
}

std::unique_ptr<EVP_MD_CTX, DigestContextFree> new_digest_context() {
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context) stop_on_broken_invariant("sha-256 sem memória");
  return context;
}

// SHA-256 of the parts, one after another, on a context that can be reused.
std::array<std::uint8_t, 32> sha256(EVP_MD_CTX* context, std::initializer_list<ByteView> parts) {
  std::array<std::uint8_t, 32> digest{};
  // Initialising again drops the state of the previous digest, which lets one context serve every
  // keystream block.
  require(EVP_DigestInit_ex(context, EVP_sha256(), nullptr), "sha-256 falhou");
  for (ByteView part : parts) require(EVP_DigestUpdate(context, part.data(), part.size()), "sha-256 falhou");
  unsigned int length = 0;
  require(EVP_DigestFinal_ex(context, digest.data(), &length), "sha-256 falhou");
  return digest;
}

// Shifting makes the byte order independent of the host: 258 gives 2, 1 and then six zeros.
// Another order would change every keystream block.
std::array<std::uint8_t, 8> little_endian(std::uint64_t value) {
  std::array<std::uint8_t, 8> bytes{};
  for (auto& byte : bytes) {
    byte = static_cast<std::uint8_t>(value & 0xff);
    value >>= 8;
  }
  return bytes;
}

}  // namespace

SavSeed sav_seed() { return build_seed; }

// The temporary context lives until the end of the full expression, so the raw pointer stays valid
// for the whole sha256 call.
SavKey sav_key_from_seed(const SavSeed& seed) { return sha256(new_digest_context().get(), {seed}); }

SavKey sav_key_material() { return sav_key_from_seed(sav_seed()); }

Bytes sav_keystream_xor(ByteView run, const SavKey& key) {
  Bytes out(run.begin(), run.end());
  if (out.empty()) return out;
  auto context = new_digest_context();
  constexpr std::size_t block_size = std::tuple_size_v<SavKey>;
  for (std::size_t start = 0; start < out.size(); start += block_size) {
    // The counter is the block index, not the byte offset: byte 70 lies in the block starting at
    // 64, so it uses block 64 / 32 = 2 at position 6.
    const auto block = sha256(context.get(), {key, little_endian(start / block_size)});
    // The last block is cut to the run: for 40 bytes the second block ends at 40 and only 8 of its
    // 32 bytes are used.
    const std::size_t end = std::min(out.size(), start + block_size);
    for (std::size_t j = start; j < end; ++j) out[j] ^= block[j - start];
  }
  return out;
}

SavCheckValue sav_check_value(std::initializer_list<ByteView> parts, const SavKey& key) {
  std::unique_ptr<EVP_MAC, MacFree> mac(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr));
  if (!mac) stop_on_broken_invariant("hmac indisponível");
  std::unique_ptr<EVP_MAC_CTX, MacContextFree> context(EVP_MAC_CTX_new(mac.get()));
  if (!context) stop_on_broken_invariant("hmac sem memória");
  // The parameter constructor takes a non-const char pointer and keeps it without copying, so the
  // name needs a local array that outlives EVP_MAC_init. The size 0 below makes OpenSSL measure
  // the string itself.
  char digest_name[] = OSSL_DIGEST_NAME_SHA2_256;
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest_name, 0),
                               OSSL_PARAM_construct_end()};
  require(EVP_MAC_init(context.get(), key.data(), key.size(), params), "hmac falhou");
  for (ByteView part : parts) require(EVP_MAC_update(context.get(), part.data(), part.size()), "hmac falhou");
  SavCheckValue value{};
  std::size_t length = 0;
  require(EVP_MAC_final(context.get(), value.data(), &length, value.size()), "hmac falhou");
  if (length != value.size()) stop_on_broken_invariant("hmac de tamanho errado");
  return value;
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides.
bool same_check_value(ByteView a, ByteView b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace hv::save
