/*
 * Checks the sealed save format from both sides: what seal_sav writes must open again unchanged,
 * and a file altered afterwards must be refused for the right reason. A sealed file is four magic
 * bytes, a 32-byte check value and a deflate stream XORed with a keystream. The key, keystream and
 * check value are recomputed with OpenSSL, so a mistake shared by sealing and opening still shows.
 * Refusals of the stream itself need a file with a correct check value, which sav_enclose provides
 * for any stream.
 */
#include <gtest/gtest.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "save/raw_deflate.hpp"
#include "save/sav_container.hpp"
#include "save/sav_crypto.hpp"

namespace {

using hv::save::Bytes;
using hv::save::SavKey;
using hv::save::SavRefusal;

// Reads in binary mode, so line ends and zero bytes arrive unchanged. A missing file gives an
// empty string, which the caller has to check.
std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(HV_FIXTURES) + "/save/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A text that barely compresses, so its length steers the stream's length.
std::string noisy_text(std::size_t length) {
  std::string text;
  // A fixed start, so each run gets the same text, and a shorter text is always the beginning of a
  // longer one.
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top eight bits modulo 90 give 0 to 89, so the characters run from '!' (33) to 'z' (122).
    text += static_cast<char>('!' + (state >> 24) % 90);
  }
  return text;
}

// Tries ever longer noisy texts until one deflates to exactly the wanted number of bytes. For 32
// it tries lengths 1 to 127.
std::string text_compressing_to(std::size_t stream_length) {
  for (std::size_t length = 1; length < 4 * stream_length; ++length) {
    std::string text = noisy_text(length);
    if (hv::save::deflate_raw(text).size() == stream_length) return text;
  }
  // Marks the test as failed but doesn't stop it, so an empty text is still returned.
  ADD_FAILURE() << "no text compresses to " << stream_length << " bytes";
  return {};
}

// A JSON-like text of several megabytes, in the shape of a long game's save.
std::string long_save_text() {
  std::string text = "{\n  \"commands\" : [\n";
  // The size ends the loop, not the count: it runs until the text holds at least 5 * 1048576 =
  // 5242880 bytes.
  for (int i = 0; text.size() < (std::size_t{5} << 20); ++i) {
    // The multiplication scatters the numbers, 7919 for i = 1 and 2944 for i = 13, so neighbouring
    // lines differ. At about 41 bytes a line there are some 128000 rounds, and the product stays
    // within an int.
    text += "    \"cat \\/home\\/ruri\\/notes-" + std::to_string(i * 7919 % 100003) + ".txt\",\n";
  }
  return text + "    \"ls\"\n  ]\n}";
}

// Its own seed, so that these checks do not depend on how the build was set.
const SavKey test_key = hv::save::sav_key_from_seed(
    {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
     0x2a, 0x2b, 0x2c, 0x2d, 0x2e, 0x2f, 0x30, 0x31, 0x32, 0x33});

struct RoundTrip {
  const char* name;
  // A function, so a large text is made only when its case runs.
  std::function<std::string()> text;
};

TEST(SavContainer, RoundTripsGiveBackTheTextAndSealDeterministically) {
  // The explicit length 4 keeps the zero byte, at which a plain C string would end.
  const RoundTrip cases[] = {
      {"empty text", [] { return std::string(); }},
      {"single byte", [] { return std::string("{"); }},
      {"stream of exactly one keystream block", [] { return text_compressing_to(32); }},
      {"stream one byte into the second block", [] { return text_compressing_to(33); }},
      {"bytes that are not UTF-8", [] { return std::string("\xff\xfe\x00\x80", 4); }},
      {"several megabytes", long_save_text},
  };
  for (const auto& c : cases) {
    const std::string text = c.text();
    for (const SavKey& key : {hv::save::sav_key_material(), test_key}) {
      const Bytes sealed = hv::save::seal_sav(text, key);
      // Sealing uses nothing random, so the same text and key must give the same bytes.
      EXPECT_EQ(sealed, hv::save::seal_sav(text, key)) << c.name;
      auto opened = hv::save::open_sav(sealed, key);
      ASSERT_TRUE(opened.ok()) << c.name << ": " << hv::save::sav_refusal_name(opened.error());
      EXPECT_EQ(opened.value(), text) << c.name;
    }
  }
}

TEST(SavContainer, KeyIsTheDigestOfTheSeed) {
  const auto seed = hv::save::sav_seed();
  SavKey expected{};
  // SHA256 writes 32 bytes whatever the length of the seed, and SavKey has to hold them all.
  SHA256(seed.data(), seed.size(), expected.data());
  EXPECT_EQ(hv::save::sav_key_from_seed(seed), expected);
  EXPECT_EQ(hv::save::sav_key_material(), expected);
}

// Block i of the keystream is SHA-256 of the key and i in little-endian order;
// byte 32 of a run takes byte 0 of block 1.
TEST(SavContainer, KeystreamFollowsTheBlockLayout) {
  auto block = [](std::uint8_t index) {
    // 32 bytes of key and 8 bytes of block number. The number fits in the first of those eight,
    // the lowest one, and the others stay zero.
    std::uint8_t message[40] = {};
    std::copy(test_key.begin(), test_key.end(), message);
    message[32] = index;
    std::array<std::uint8_t, 32> digest{};
    SHA256(message, sizeof message, digest.data());
    return digest;
  };
  // XOR with zeros leaves the keystream itself, and 33 bytes reach one byte into the second block.
  const Bytes zeros(33, 0);
  const Bytes stream = hv::save::sav_keystream_xor(zeros, test_key);
  ASSERT_EQ(stream.size(), 33u);
  const auto first = block(0);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), stream.begin()));
  EXPECT_EQ(stream[32], block(1)[0]);
  EXPECT_TRUE(hv::save::sav_keystream_xor({}, test_key).empty());
}

// The check value covers the magic and the stored payload, not itself.
TEST(SavContainer, CheckValueIsTheHmacOfMagicAndStoredPayload) {
  const Bytes sealed = hv::save::seal_sav("{\n\n}", test_key);
  // Bytes 0 to 3 are the magic and 4 to 35 the check value, so the payload begins at 36. It goes
  // into the check as stored, after the XOR.
  Bytes message(sealed.begin(), sealed.begin() + 4);
  message.insert(message.end(), sealed.begin() + 36, sealed.end());
  std::uint8_t expected[32] = {};
  unsigned int length = 0;
  HMAC(EVP_sha256(), test_key.data(), test_key.size(), message.data(), message.size(), expected, &length);
  ASSERT_EQ(length, 32u);
  EXPECT_TRUE(std::equal(expected, expected + 32, sealed.begin() + 4));
  EXPECT_TRUE(std::equal(hv::save::sav_magic.begin(), hv::save::sav_magic.end(), sealed.begin()));
}

// The fixture was sealed by a separate implementation of the format; a build
// with another key must refuse it.
TEST(SavContainer, OpensAFileSealedElsewhereOnlyUnderItsKey) {
  const std::string file = read_fixture("sealed_with_test_seed.sav");
  // Without this, a missing fixture would show up as a puzzling refusal.
  ASSERT_FALSE(file.empty());
  auto opened = hv::save::open_sav(hv::save::as_bytes(file), test_key);
  ASSERT_TRUE(opened.ok()) << hv::save::sav_refusal_name(opened.error());
  EXPECT_EQ(opened.value(), read_fixture("sealed_text.json"));
  // No key is given, so the build's own is used. The check value fails first, and nothing is
  // inflated under the wrong key.
  auto foreign = hv::save::open_sav(hv::save::as_bytes(file));
  ASSERT_FALSE(foreign.ok());
  EXPECT_EQ(foreign.error(), SavRefusal::check_value);
}

struct Refusal {
  const char* name;
  // Gets its own copy of a good file to alter; some cases ignore it and build a new one.
  std::function<Bytes(Bytes)> damage;
  SavRefusal expected;
};

// Seals a raw stream as it is, with a correct check value, so that opening gets as far as
// inflating it.
Bytes enclosed(std::initializer_list<std::uint8_t> stream) { return hv::save::sav_enclose(Bytes(stream), test_key); }

TEST(SavContainer, RefusesEveryKindOfBadFile) {
  const Bytes no_final_block = {0x00, 0x02, 0x00, 0xfd, 0xff, '{', '}'};  // a stored block, not the last
  // A file needs at least one payload byte: 36 bytes are the bare header and still too short.
  const Refusal cases[] = {
      {"empty file", [](Bytes) { return Bytes(); }, SavRefusal::too_short},
      {"header only", [](Bytes f) { return Bytes(f.begin(), f.begin() + 36); }, SavRefusal::too_short},
      {"cut inside the header", [](Bytes f) { return Bytes(f.begin(), f.begin() + 35); }, SavRefusal::too_short},
      {"version byte 0x02", [](Bytes f) { f[3] = 0x02; return f; }, SavRefusal::wrong_magic},
      {"first magic letter", [](Bytes f) { f[0] = 'h'; return f; }, SavRefusal::wrong_magic},
      {"check value bit", [](Bytes f) { f[20] ^= 0x01; return f; }, SavRefusal::check_value},
      {"payload bit", [](Bytes f) { f.back() ^= 0x80; return f; }, SavRefusal::check_value},
      {"byte appended", [](Bytes f) { f.push_back(0); return f; }, SavRefusal::check_value},
      {"last byte cut", [](Bytes f) { f.pop_back(); return f; }, SavRefusal::check_value},
      {"invalid block type", [](Bytes) { return enclosed({0x07}); }, SavRefusal::broken_deflate},
      {"stream ends before its final block",
       [&](Bytes) { return hv::save::sav_enclose(no_final_block, test_key); }, SavRefusal::broken_deflate},
      {"stream cut short",
       [](Bytes) {
         // Half of a valid stream, cut before sealing. Cutting the sealed file would only trip the
         // check value.
         Bytes stream = hv::save::deflate_raw(noisy_text(500));
         stream.resize(stream.size() / 2);
         return hv::save::sav_enclose(stream, test_key);
       },
       SavRefusal::broken_deflate},
  };
  const Bytes sealed = hv::save::seal_sav(noisy_text(200), test_key);
  for (const auto& c : cases) {
    auto opened = hv::save::open_sav(c.damage(sealed), test_key);
    ASSERT_FALSE(opened.ok()) << c.name;
    EXPECT_EQ(opened.error(), c.expected) << c.name << ": got " << hv::save::sav_refusal_name(opened.error());
  }
}

TEST(SavContainer, AnySingleBitFlipIsRefused) {
  const Bytes sealed = hv::save::seal_sav("{\n  \"clock\" : 545\n}", test_key);
  // Goes through every bit of the file, so magic, check value and payload are all covered.
  for (std::size_t bit = 0; bit < sealed.size() * 8; ++bit) {
    Bytes damaged = sealed;
    damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    auto opened = hv::save::open_sav(damaged, test_key);
    ASSERT_FALSE(opened.ok()) << "bit " << bit;
    // Bits 0 to 31 are the magic. Changing one also spoils the check value, so this result shows
    // that the magic is looked at first.
    EXPECT_EQ(opened.error(), bit < 32 ? SavRefusal::wrong_magic : SavRefusal::check_value) << "bit " << bit;
  }
}

TEST(SavContainer, InflatingStopsAtTheCap) {
  // One repeated letter packs very small, so it is the inflated size that meets the limit, not the
  // size of the file. The cap itself is still allowed.
  const std::string at_cap(hv::save::sav_inflate_cap, 'a');
  auto opened = hv::save::open_sav(hv::save::seal_sav(at_cap, test_key), test_key);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(opened.value().size(), hv::save::sav_inflate_cap);

  // One byte over the cap must give a refusal, not a shortened text.
  auto over = hv::save::open_sav(hv::save::seal_sav(at_cap + "a", test_key), test_key);
  ASSERT_FALSE(over.ok());
  EXPECT_EQ(over.error(), SavRefusal::too_large);
}

}  // namespace
