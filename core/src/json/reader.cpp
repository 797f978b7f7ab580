/*
 * Turns JSON text into tokens on demand, with a single byte offset as the cursor. Callers look at
 * the next byte through peek, then pull a scalar, or open a container and alternate next_element
 * or next_key with reading values until it is closed. Strings are scanned in eight-byte words and
 * copied into shared scratch storage only when they hold an escape. Failures are thrown as
 * ParseError, with line and column worked out from the offset at that moment.
 */
#include "json/reader.hpp"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "json/utf8.hpp"

namespace hv::json {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_whitespace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Returns 0 to 15, or -1 for a byte that is no hex digit, which read_hex4 turns into an error.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text is scanned eight bytes at a time in one 64-bit word, whose lowest
// byte is the first of the eight on our (little-endian) machines.
static_assert(std::endian::native == std::endian::little);

// memcpy allows a load from any alignment. The caller must make sure that eight bytes are
// readable.
std::uint64_t load_word(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

// Multiplying by 0x01 repeated copies c into each byte without carries: 0x20 gives
// 0x2020202020202020.
constexpr std::uint64_t every_byte(unsigned char c) { return 0x0101010101010101ULL * c; }

// How many bytes of a word come before the first one with a flag bit set.
unsigned bytes_before(std::uint64_t flags) {
  // The lowest set bit belongs to the earliest byte in the text. A lowest flag at bit 23 gives 23
  // / 8 = 2, so two bytes come before it; with no flag all eight do.
  return flags ? static_cast<unsigned>(std::countr_zero(flags)) / 8 : 8;
}

// Flags in the zero bytes, or in the bytes below n (n at most 0x80). Only
// bytes after a flagged one can be flagged wrongly, by the borrow, so the
// first flag is always right.
constexpr std::uint64_t zero_bytes(std::uint64_t v) { return (v - every_byte(1)) & ~v & every_byte(0x80); }
constexpr std::uint64_t bytes_below(std::uint64_t v, unsigned char n) {
  return (v - every_byte(n)) & ~v & every_byte(0x80);
}

// How many of the eight bytes from `bytes` a string scan passes over before
// one it must look at: a quote, a backslash, a control character or a byte
// of a multi-byte sequence.
unsigned plain_string_bytes(const char* bytes) {
  const std::uint64_t v = load_word(bytes);
  // XOR with a repeated character turns matching bytes into zero, which zero_bytes then finds.
  // Bytes from 0x80 up need the separate first term, because ~v keeps bytes_below from flagging
  // them. Each term has a correct first flag, so the lowest flag of the union is correct too.
  return bytes_before((v & every_byte(0x80)) | bytes_below(v, 0x20) | zero_bytes(v ^ every_byte('"')) |
                      zero_bytes(v ^ every_byte('\\')));
}

}  // namespace

std::string ParseError::text() const {
  return message + " at line " + std::to_string(position.line) + " column " + std::to_string(position.column);
}

Position Reader::position() const {
  Position p;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
    if (text_[i] == '\n') {
      ++p.line;
      line_start = i + 1;
    }
  }
  // pos_ is capped at the text size so that the column never counts bytes beyond the end.
  p.column = std::min(pos_, text_.size()) - line_start;
  return p;
}

void Reader::fail(std::string message) const { throw ParseError{std::move(message), position()}; }

void Reader::fail_at_peek(std::string message) const {
  // Works on a copy moved one byte on, so the reported column includes the offending byte while
  // this reader stays where it was. At the end of the text there is no such byte and the position
  // is left as it is.
  Reader ahead = *this;
  if (ahead.pos_ < ahead.text_.size()) ++ahead.pos_;
  throw ParseError{std::move(message), ahead.position()};
}

void Reader::skip_whitespace() {
  while (pos_ < text_.size() && is_whitespace(text_[pos_])) {
    ++pos_;
    // Indentation: the blanks that follow, up to eight in one step.
    while (text_.size() - pos_ >= 8) {
      // XOR leaves zero in each blank, so the first non-zero bit marks the first byte that is not
      // a blank. Tabs and line breaks stop this run as well and go back to the outer loop.
      const unsigned blanks = bytes_before(load_word(text_.data() + pos_) ^ every_byte(' '));
      pos_ += blanks;
      if (blanks < 8) break;
    }
  }
}

// Takes the part of a literal after its first letter. Each byte is consumed before it is compared,
// so a mismatch is reported with the wrong byte included in the column.
void Reader::expect_literal(std::string_view rest) {
  for (char expected : rest) {
    if (pos_ >= text_.size()) fail("EOF while parsing a value");
    char got = text_[pos_++];
    if (got != expected) fail("expected ident");
  }
}

void Reader::expect_null() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a value");
  if (*c != 'n') fail_at_peek("expected value");
  bump();
  expect_literal("ull");
}

bool Reader::read_bool() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a value");
  bump();
  if (*c == 't') {
    expect_literal("rue");
    return true;
  }
  if (*c == 'f') {
    expect_literal("alse");
    return false;
  }
  // Neither letter matched: the byte is given back first, because fail_at_peek counts it itself.
  --pos_;
  fail_at_peek("expected value");
}

Number Reader::read_number() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a value");
  if (*c != '-' && !is_digit(*c)) fail_at_peek("expected value");
  return parse_number();
}

// Expects pos_ on a minus sign or a digit, as read_number has checked. One pass checks the JSON
// grammar and gathers the integer value; only numbers that do not fit an integer kind are
// converted again from their text.
Number Reader::parse_number() {
  const std::size_t start = pos_;
  const bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  if (pos_ >= text_.size()) fail("EOF while parsing a value");
  char first = text_[pos_++];
  if (!is_digit(first)) fail("invalid number");

  bool overflow = false;
  std::uint64_t magnitude = static_cast<std::uint64_t>(first - '0');
  if (first == '0') {
    // JSON allows no leading zeros: "0" and "0.5" pass, "01" fails at the 1.
    if (pos_ < text_.size() && is_digit(text_[pos_])) fail_at_peek("invalid number");
  } else {
    while (pos_ < text_.size() && is_digit(text_[pos_])) {
      auto digit = static_cast<std::uint64_t>(text_[pos_] - '0');
      // Tests before multiplying, so magnitude never wraps. With magnitude 1844674407370955161 a
      // next digit 5 still fits and gives UINT64_MAX, while a 6 sets overflow. The remaining
      // digits are then only checked, and the number becomes a float.
      if (!overflow && magnitude > (UINT64_MAX - digit) / 10) overflow = true;
      if (!overflow) magnitude = magnitude * 10 + digit;
      ++pos_;
    }
  }

  bool fractional = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    fractional = true;
    ++pos_;
    if (pos_ >= text_.size()) fail_at_peek("EOF while parsing a value");
    if (!is_digit(text_[pos_])) fail_at_peek("invalid number");
    while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    fractional = true;
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (pos_ >= text_.size()) fail("EOF while parsing a value");
    // The byte is consumed before the test, so fail reports the same column that fail_at_peek
    // would have given.
    if (!is_digit(text_[pos_++])) fail("invalid number");
    while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
  }

  Number n;
  if (!fractional && !overflow) {
    if (!negative) {
      n.kind = Number::Kind::unsigned_int;
      n.u = magnitude;
      return n;
    }
    // -0 and magnitudes past the signed range are floating values.
    if (magnitude != 0 && magnitude <= (std::uint64_t{1} << 63)) {
      n.kind = Number::Kind::negative_int;
      // 2^63 has no positive signed counterpart to negate, so INT64_MIN is given directly.
      n.i = magnitude == (std::uint64_t{1} << 63) ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
      return n;
    }
  }
  n.kind = Number::Kind::floating;
  const char* begin = text_.data() + start;
  const char* end = text_.data() + pos_;
  // Converts the whole token again from its first byte, sign included, so -0 keeps its sign as a
  // float.
  auto [ptr, ec] = std::from_chars(begin, end, n.f);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on a range error: strtod tells an
    // overflow (huge) from an underflow (tiny, which reads as zero).
    std::string copy(begin, end);
    double value = std::strtod(copy.c_str(), nullptr);
    // 1e999 comes back infinite and is refused; 1e-999 comes back as zero and is kept.
    if (std::isinf(value)) fail("number out of range");
    n.f = value;
  } else if (ec != std::errc() || ptr != end) {
    fail("invalid number");
  }
  return n;
}

// Reads exactly four digits, most significant first: "00e9" gives 0xE9.
unsigned Reader::read_hex4() {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos_ >= text_.size()) fail("EOF while parsing a string");
    int digit = hex_value(text_[pos_++]);
    if (digit < 0) fail("invalid escape");
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// Starts just after the backslash, appends the decoded character to scratch_ and leaves pos_ after
// the whole escape. scan_string must have copied the preceding plain text by then, or the order of
// the output would break.
void Reader::decode_escape() {
  if (pos_ >= text_.size()) fail("EOF while parsing a string");
  char c = text_[pos_++];
  switch (c) {
    case '"': scratch_ += '"'; return;
    case '\\': scratch_ += '\\'; return;
    case '/': scratch_ += '/'; return;
    case 'b': scratch_ += '\b'; return;
    case 'f': scratch_ += '\f'; return;
    case 'n': scratch_ += '\n'; return;
    case 'r': scratch_ += '\r'; return;
    case 't': scratch_ += '\t'; return;
    case 'u': break;
    default: fail("invalid escape");
  }
  unsigned code = read_hex4();
  // A trailing surrogate cannot come first, so past this test and the pair handling below, code is
  // a valid code point.
  if (code >= 0xDC00 && code <= 0xDFFF) fail("lone leading surrogate in hex escape");
  if (code >= 0xD800 && code <= 0xDBFF) {
    // A leading surrogate must be followed at once by the escape of a trailing one.
    for (char expected : {'\\', 'u'}) {
      if (pos_ >= text_.size()) fail("EOF while parsing a string");
      if (text_[pos_++] != expected) fail("unexpected end of hex escape");
    }
    unsigned low = read_hex4();
    if (low < 0xDC00 || low > 0xDFFF) fail("lone leading surrogate in hex escape");
    // Each half carries ten bits. For D83D followed by DE00 this is 0x10000 + (0x3D << 10) + 0x200
    // = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(scratch_, code);
}

std::string_view Reader::read_string() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a value");
  if (*c != '"') fail_at_peek("expected value");
  return scan_string();
}

std::string_view Reader::scan_string() {
  // The position lives in a local while the string is scanned and goes back
  // to pos_ wherever something else needs it.
  const char* const data = text_.data();
  const std::size_t size = text_.size();
  // pos_ stands on the opening quote, so the content begins one byte later.
  std::size_t at = pos_ + 1;
  // Start of the plain text not yet copied to scratch_; without escapes it stays at the start of
  // the string and the result is a view into the source.
  std::size_t run_start = at;
  bool escaped = false;
  // A malformed sequence is reported once the string has ended, wherever it
  // stands in it, like a string that does not decode as a whole.
  bool malformed = false;
  for (;;) {
    // Leaves with `at` on a byte that needs a look, or with fewer than eight bytes left, which the
    // code below then takes one at a time. The size test keeps the word load inside the text.
    while (size - at >= 8) {
      const unsigned plain = plain_string_bytes(data + at);
      at += plain;
      if (plain < 8) break;
    }
    if (at >= size) {
      pos_ = at;
      fail("EOF while parsing a string");
    }
    const auto byte = static_cast<unsigned char>(data[at]);
    if (byte == '"') {
      const std::string_view run(data + run_start, at - run_start);
      pos_ = at + 1;
      if (malformed) fail("invalid unicode code point");
      if (!escaped) return run;
      // Adds the text after the last escape. In a\nb the "a" and the line break are already in
      // scratch_, and "b" joins them here.
      scratch_.append(run);
      return scratch_;
    }
    if (byte == '\\') {
      // Only the first escape clears scratch_; later ones add to what this string has gathered.
      // This is also where a view returned for an earlier escaped string loses its contents.
      if (!escaped) scratch_.clear();
      escaped = true;
      scratch_.append(data + run_start, at - run_start);
      pos_ = at + 1;
      decode_escape();
      // decode_escape works on pos_, so the local position is taken from it again and a new plain
      // run begins after the escape.
      at = run_start = pos_;
    } else if (byte >= 0x80) {
      const std::size_t length = utf8_sequence_length(text_.substr(at));
      malformed |= length == 0;
      // A malformed byte is stepped over singly so that the scan can still find the closing quote.
      at += length == 0 ? 1 : length;
    } else {
      ++at;
      if (byte < 0x20) {
        // pos_ is set after the control byte, so the error position counts it as read.
        pos_ = at;
        fail("control character (\\u0000-\\u001F) found while parsing a string");
      }
    }
  }
}

void Reader::skip_string() {
  // Skipping still checks the string, so an undeclared key cannot hide
  // malformed text.
  read_string();
}

void Reader::enter() {
  // The count starts at max_depth and fails on reaching zero, so 127 containers may be open at
  // once and the 128th is refused at its opening byte. This also bounds the recursion of
  // skip_value and read_value.
  if (--depth_left_ == 0) fail_at_peek("recursion limit exceeded");
}

void Reader::begin_array() {
  enter();
  ++pos_;
}

void Reader::begin_object() {
  enter();
  ++pos_;
}

// Leaves the reader at the next element, or on the "]" that end_array consumes. Pass true for
// first only on the first call, since that call expects no comma.
bool Reader::next_element(bool first) {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a list");
  if (*c == ']') return false;
  if (first) return true;
  if (*c != ',') fail_at_peek("expected `,` or `]`");
  ++pos_;
  auto after = peek_char();
  if (!after) fail_at_peek("EOF while parsing a value");
  // Caught here because the caller would otherwise try to read "]" as a value: "[1,]" fails at the
  // bracket.
  if (*after == ']') fail_at_peek("trailing comma");
  return true;
}

// Also serves a caller that stops pulling early. If "[1,2]" is closed after its first element, the
// comma is still there and the call fails with "trailing characters".
void Reader::end_array() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing a list");
  if (*c == ']') {
    ++pos_;
    ++depth_left_;
    return;
  }
  if (*c == ',') {
    ++pos_;
    auto after = peek_char();
    if (after && *after == ']') fail_at_peek("trailing comma");
  }
  fail_at_peek("trailing characters");
}

void Reader::expect_colon() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing an object");
  if (*c != ':') fail_at_peek("expected `:`");
  ++pos_;
}

void Reader::end_object() {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing an object");
  if (*c == '}') {
    ++pos_;
    ++depth_left_;
    return;
  }
  fail_at_peek(*c == ',' ? "trailing comma" : "trailing characters");
}

// Returns nullopt with the "}" still unread for end_object. The key may be a view into scratch_,
// so copy it before reading a value if it is needed afterwards.
std::optional<std::string_view> Reader::next_key(bool first) {
  auto c = peek_char();
  if (!c) fail_at_peek("EOF while parsing an object");
  if (*c == '}') return std::nullopt;
  if (!first) {
    if (*c != ',') fail_at_peek("expected `,` or `}`");
    ++pos_;
    c = peek_char();
    if (!c) fail_at_peek("EOF while parsing a value");
    if (*c == '}') fail_at_peek("trailing comma");
  }
  if (*c != '"') fail_at_peek("key must be a string");
  return scan_string();
}

// Reads the value in full and drops the result, so skipped text meets the same syntax and depth
// checks as text that is used.
void Reader::skip_value() {
  switch (peek()) {
    // fail_at_peek does not return, so this case cannot fall into the next.
    case Peek::end: fail_at_peek("EOF while parsing a value");
    case Peek::null: expect_null(); return;
    case Peek::boolean: read_bool(); return;
    case Peek::number: read_number(); return;
    case Peek::string: skip_string(); return;
    case Peek::array: {
      begin_array();
      for (bool first = true; next_element(first); first = false) skip_value();
      end_array();
      return;
    }
    case Peek::object: {
      begin_object();
      for (bool first = true; next_key(first); first = false) {
        expect_colon();
        skip_value();
      }
      end_object();
      return;
    }
    case Peek::other: fail_at_peek("expected value");
  }
}

void Reader::expect_end() {
  if (peek_char()) fail_at_peek("trailing characters");
}

std::string Reader::describe_next() {
  switch (peek()) {
    case Peek::end: fail_at_peek("EOF while parsing a value");
    case Peek::null: expect_null(); return "null";
    case Peek::boolean: return read_bool() ? "boolean `true`" : "boolean `false`";
    case Peek::number: return describe_number(read_number());
    case Peek::string: return "string " + quote_string(read_string());
    // Containers are named without being consumed, so the error position stays before the opening
    // byte.
    case Peek::array: return "sequence";
    case Peek::object: return "map";
    case Peek::other: fail_at_peek("expected value");
  }
  fail_at_peek("expected value");
}

// Writes the shortest digits that read back as the same value, without an exponent: 1e21 becomes
// "1000000000000000000000.0".
std::string describe_float(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // Fixed notation can need over 300 characters for very large or very small doubles, which 400
  // covers.
  std::array<char, 400> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
  // Keeps a whole float apart from an integer in messages: 5 becomes "5.0".
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::string describe_number(const Number& n) {
  switch (n.kind) {
    case Number::Kind::unsigned_int: return "integer `" + std::to_string(n.u) + "`";
    case Number::Kind::negative_int: return "integer `" + std::to_string(n.i) + "`";
    case Number::Kind::floating: break;
  }
  return "floating point `" + describe_float(n.f) + "`";
}

std::string quote_string(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* digits = "0123456789abcdef";
          out += "\\u{";
          if (static_cast<unsigned char>(c) >= 0x10) out += digits[static_cast<unsigned char>(c) >> 4];
          out += digits[static_cast<unsigned char>(c) & 0xF];
          out += "}";
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace hv::json
