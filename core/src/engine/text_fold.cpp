/*
 * Folds, trims, counts and splits UTF-8 text. Functions that examine characters step through the
 * bytes with decode_at, which reports how far to advance, while case mapping and normalisation go
 * through ICU strings and back. Pure ASCII text takes a shorter path in lower_case and
 * decompose_text. fold_text chains decompose_text and fold_trim. The trimming and splitting
 * functions return views into their input, so the input must outlive the result.
 */
#include "engine/text_fold.hpp"

#include <unicode/normalizer2.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "json/utf8.hpp"

namespace hv::engine {
namespace {

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

icu::UnicodeString to_icu(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string from_icu(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Decodes one code point at `at`; invalid sequences take one byte and read as
// U+FFFD.
char32_t decode_at(std::string_view text, std::size_t at, std::size_t& length) {
  // char may be signed, so bytes are made unsigned before the range tests.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // Set before any exit, so each failure still advances one byte and the calling loops make
  // progress.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t need = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 are left out because they could start nothing but overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, value = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, value = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, value = lead & 0x07u, minimum = 0x10000;
  } else {
    return 0xFFFD;
  }
  // at + need is the index of the last byte, so a sequence cut off by the end of the text is
  // refused before it is read.
  if (at + need >= text.size()) return 0xFFFD;
  for (std::size_t i = 1; i <= need; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    value = (value << 6) | (next & 0x3Fu);
  }
  // Refuses what the byte patterns alone let through: overlong forms such as E0 80 80, values
  // above U+10FFFF, and surrogates such as ED A0 80.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
  length = need + 1;
  return value;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Differs from is_white_space by leaving out 0x0A to 0x0D, 0x85, 0x2028 and 0x2029.
bool is_fold_trim(char32_t c) {
  return c == 0x09 || c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Start of the code point that ends just before `end`.
std::size_t step_back(std::string_view text, std::size_t end) {
  // Needs end > 0, which trim_by ensures by calling it while end > begin.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  std::size_t length = 0;
  decode_at(text, start, length);
  // The start found counts just when decoding from it ends exactly at end. In "a" followed by a
  // stray 0x80, the walk reaches "a", whose length is 1, so the stray byte is returned on its own.
  return start + length == end ? start : end - 1;
}

template <class Pred>
std::string_view trim_by(std::string_view text, Pred pred) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t length = 0;
    if (!pred(decode_at(text, begin, length))) break;
    begin += length;
  }
  std::size_t end = text.size();
  // Stopping at begin keeps the two trims from crossing when the whole text is trimmed away.
  while (end > begin) {
    const std::size_t start = step_back(text, end);
    std::size_t length = 0;
    if (!pred(decode_at(text, start, length)) || start + length != end) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    out.push_back(decode_at(text, at, length));
    at += length;
  }
  return out;
}

std::string sanitize_utf8(std::string_view text) {
  if (json::valid_utf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t c = decode_at(text, at, length);
    // Each bad byte grows to the three bytes of U+FFFD, so the output can exceed the reserved
    // size.
    json::append_utf8(out, static_cast<unsigned>(c));
    at += length;
  }
  return out;
}

std::string decompose_text(std::string_view text) {
  if (is_ascii(text)) return ascii_lower(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Without the normalisers the text is still lower-cased, but its accents remain.
  if (U_FAILURE(status)) return lower_case(text);
  const icu::UnicodeString decomposed = nfd->normalize(to_icu(text), status);
  icu::UnicodeString kept;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    i += U16_LENGTH(c);
    const auto type = u_charType(c);
    // "É" decomposes to E and U+0301; dropping the mark leaves "E", which is lower-cased later.
    if (type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK) continue;
    kept.append(c);
  }
  // Recomposing joins parts that were not marks, such as the letters of a Hangul syllable. ICU
  // calls do nothing once status holds a failure, so one check afterwards covers both
  // normalisations.
  icu::UnicodeString composed = nfc->normalize(kept, status);
  if (U_FAILURE(status)) return lower_case(text);
  // The root locale keeps the result the same on every system, whatever its language, such as
  // Turkish with its dotless i.
  composed.toLower(icu::Locale::getRoot());
  return from_icu(composed);
}

std::string fold_text(std::string_view text) {
  // The string needs a name, because fold_trim returns a view into it that must stay valid until
  // copied.
  const std::string decomposed = decompose_text(text);
  return std::string(fold_trim(decomposed));
}

std::string lower_case(std::string_view text) {
  if (is_ascii(text)) return ascii_lower(text);
  icu::UnicodeString s = to_icu(text);
  s.toLower(icu::Locale::getRoot());
  return from_icu(s);
}

// The result may hold more characters than the input: "ß" becomes "SS".
std::string upper_case(std::string_view text) {
  icu::UnicodeString s = to_icu(text);
  s.toUpper(icu::Locale::getRoot());
  return from_icu(s);
}

bool char_is_alphabetic(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)); }

bool char_is_numeric(char32_t c) {
  // Wider than the categories natural_key accepts: "一" has a numeric type although it is a letter.
  return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool char_is_white_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

std::string_view trim_white_space(std::string_view text) { return trim_by(text, is_white_space); }

std::string_view fold_trim(std::string_view text) { return trim_by(text, is_fold_trim); }

std::string lower_trim(std::string_view text) {
  const std::string lowered = lower_case(text);
  return std::string(trim_white_space(lowered));
}

std::size_t char_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    std::size_t length = 0;
    decode_at(text, at, length);
    at += length;
  }
  return count;
}

std::string pad_right(std::string_view text, std::size_t width) {
  std::size_t at = 0;
  std::size_t count = 0;
  while (at < text.size() && count < width) {
    std::size_t length = 0;
    decode_at(text, at, length);
    at += length;
    ++count;
  }
  std::string out(text.substr(0, at));
  // count cannot exceed width here, so the subtraction does not wrap. Width counts code points,
  // not bytes: "ação" takes six bytes but gets two blanks at width 6.
  out.append(width - count, ' ');
  return out;
}

std::vector<std::string> collect_words(std::string_view text) {
  std::vector<std::string> words;
  std::string current;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t c = decode_at(text, at, length);
    // Everything else separates words, including combining marks and invalid bytes, so an accent
    // stored as its own mark splits a word.
    if (u_isalnum(static_cast<UChar32>(c))) {
      current.append(text.substr(at, length));
    } else if (!current.empty()) {
      words.push_back(std::move(current));
      // A moved-from string has unspecified content, so it is cleared before reuse.
      current.clear();
    }
    at += length;
  }
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

std::string join_texts(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> out;
  for (;;) {
    const auto cut = text.find('\n');
    // With no line feed left, cut is npos and substr takes the rest. Empty text therefore gives
    // one empty piece.
    out.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) return out;
    text.remove_prefix(cut + 1);
  }
}

std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // The last word has no blank after it; min turns npos into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace hv::engine
