#pragma once

// Unicode text operations of the game: folding typed words for comparison,
// full lower-casing, trimming and counting characters. Pure functions; invalid
// UTF-8 reads as U+FFFD wherever characters are examined.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hv::engine {

// Canonical decomposition, combining marks dropped, recomposed, lower-cased.
// Not trimmed.
std::string decompose_text(std::string_view text);

// decompose_text, then tab and the Unicode space separators trimmed at both
// ends (line breaks stay).
std::string fold_text(std::string_view text);

// Full Unicode lower-case mapping (a final capital sigma becomes final sigma).
std::string lower_case(std::string_view text);

// Full Unicode upper-case mapping.
std::string upper_case(std::string_view text);

// Unicode character properties: Alphabetic, numeric (a numeric type), White_Space.
bool char_is_alphabetic(char32_t c);
bool char_is_numeric(char32_t c);
bool char_is_white_space(char32_t c);

// Trims characters with the Unicode White_Space property at both ends.
std::string_view trim_white_space(std::string_view text);

// Trims tab and the Unicode space separators (not line breaks) at both ends.
std::string_view fold_trim(std::string_view text);

// Lower-cased, then trimmed of Unicode white space.
std::string lower_trim(std::string_view text);

// Number of Unicode scalar values (each invalid byte counts as one).
std::size_t char_count(std::string_view text);

// The first `width` characters, or the text padded with blanks to `width`.
std::string pad_right(std::string_view text, std::size_t width);

// The same text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string sanitize_utf8(std::string_view text);

// Decodes the text into code points (invalid bytes as U+FFFD).
std::vector<char32_t> code_points(std::string_view text);

// Maximal runs of letters and digits, in order.
std::vector<std::string> collect_words(std::string_view text);

// Splits at every line feed, keeping empty pieces (a final line feed gives a
// last empty piece).
std::vector<std::string_view> split_lines(std::string_view text);

// Whether the word is one of a fixed list of words.
template <class Words>
bool is_one_of(const Words& words, std::string_view word) {
  for (const std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// The texts in order with the separator between them.
std::string join_texts(const std::vector<std::string>& texts, std::string_view separator);

// Splits at every blank (U+0020 only), dropping empty pieces.
std::vector<std::string_view> split_words(std::string_view text);

}  // namespace hv::engine
