#pragma once

// A pull reader over one JSON text. It does the lexical work only (white space,
// literals, numbers, strings and their escapes, nesting depth); what the values
// mean is decided by whoever pulls them. Every failure is a ParseError carrying
// a fixed English message and the position where it was noticed. The error
// never leaves the json and story layers: their public entry points turn it
// into a plain value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv::json {

// Line counts from 1; column is the number of bytes of that line up to and
// including the last byte read when the error arose (0 before the first byte).
struct Position {
  std::size_t line = 1;
  std::size_t column = 0;
};

struct ParseError {
  std::string message;
  Position position;

  // "message at line L column C"
  std::string text() const;
};

// What a number looks like as written: the integer classes keep their exact
// value; anything with a fraction or exponent, or beyond 64 bits, is a float.
struct Number {
  enum class Kind : std::uint8_t { unsigned_int, negative_int, floating };
  Kind kind = Kind::unsigned_int;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0.0;
};

// The kind of the next value, judged from its first byte.
enum class Peek : std::uint8_t { end, null, boolean, number, string, array, object, other };

namespace detail {
inline constexpr std::array<Peek, 256> peek_by_byte = [] {
  std::array<Peek, 256> table{};
  table.fill(Peek::other);
  table['n'] = Peek::null;
  table['t'] = table['f'] = Peek::boolean;
  table['-'] = Peek::number;
  for (char digit = '0'; digit <= '9'; ++digit) table[static_cast<unsigned char>(digit)] = Peek::number;
  table['"'] = Peek::string;
  table['['] = Peek::array;
  table['{'] = Peek::object;
  return table;
}();
}  // namespace detail

class Reader {
 public:
  static constexpr int max_depth = 128;

  explicit Reader(std::string_view text) : text_(text) {}

  // Skips white space and tells what the next value starts with.
  Peek peek() {
    auto c = peek_char();
    return c ? detail::peek_by_byte[static_cast<unsigned char>(*c)] : Peek::end;
  }
  // The next byte after white space, or nullopt at the end of the text.
  // These two run before every token, so they stay inline.
  std::optional<char> peek_char() {
    if (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') skip_whitespace();
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_];
  }
  // Consumes one byte (the one peek_char returned).
  void bump() { ++pos_; }

  // Values. Each skips leading white space and fails with the reader's own
  // syntax error when the text does not hold that kind of value.
  void expect_null();
  bool read_bool();
  Number read_number();
  // The decoded text. The view points into the source when the string holds
  // no escape, otherwise into scratch storage valid until the next string.
  std::string_view read_string();
  // Skips one complete value of any kind.
  void skip_value();

  // Containers. begin_* consumes the opening byte (counting one nesting
  // level); next_* consumes the separator and tells whether another element
  // or member follows; next_key also reads the member's key, and the caller
  // then reads ":" with expect_colon before the member's value.
  void begin_array();
  bool next_element(bool first);
  void end_array();  // consumes "]" and gives the level back
  void begin_object();
  std::optional<std::string_view> next_key(bool first);
  void expect_colon();
  void end_object();

  // After the top-level value only white space may follow.
  void expect_end();

  // Errors at the current position (after the last byte read) or at the
  // position of the byte about to be read.
  [[noreturn]] void fail(std::string message) const;
  [[noreturn]] void fail_at_peek(std::string message) const;

  // "null", "boolean `true`", "integer `5`", "string \"a\"", "sequence", ...:
  // what the next value is, for type errors. It consumes a scalar value so the
  // error points past it, as it would after reading it.
  std::string describe_next();

  Position position() const;
  std::size_t offset() const { return pos_; }

 private:
  void enter();
  void skip_whitespace();
  void expect_literal(std::string_view rest);
  void skip_string();
  // The string whose opening quote is the next byte.
  std::string_view scan_string();
  void decode_escape();
  unsigned read_hex4();
  Number parse_number();

  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_left_ = max_depth;
  std::string scratch_;
};

// Descriptions used in type errors.
std::string describe_number(const Number& n);
std::string describe_float(double value);
std::string quote_string(std::string_view text);

}  // namespace hv::json
