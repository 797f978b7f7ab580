/*
 * Builds JSON text by appending to one string, from single calls or by walking a whole Value tree.
 * Scalars, keys and opening brackets pass through before_value, which settles the comma, line
 * break and indent from the level stack and the after-key flag. Begin and end calls must pair up,
 * and inside an object a key call must come before its value; the caller keeps both rules.
 */
#include "json/writer.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace hv::json {

// Takes finite values; number() turns the others into null first. 5.0 leaves to_chars as "5" and
// becomes "5.0", so that it still reads as a floating number, while "1e+300" has its exponent and
// stays as it is.
std::string format_double(double value) {
  std::array<char, 32> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string quote_json(std::string_view text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, bytes from 0x80 up are negative and would pass this test; the
        // unsigned copy lets UTF-8 through unchanged.
        if (byte < 0x20) {
          out += "\\u00";
          out += hex[byte >> 4];
          out += hex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

void Writer::newline_indent() {
  out_ += '\n';
  out_.append(levels_.size() * 2, ' ');
}

void Writer::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  if (!levels_.back().empty) out_ += ',';
  levels_.back().empty = false;
  if (pretty_) newline_indent();
}

void Writer::open(char bracket) {
  before_value();
  out_ += bracket;
  levels_.push_back({});
}

void Writer::close(char bracket) {
  const bool empty = levels_.back().empty;
  // Popped before the indent, so that the bracket lines up with the line that opened it; an empty
  // container stays on one line.
  levels_.pop_back();
  if (pretty_ && !empty) newline_indent();
  out_ += bracket;
}

void Writer::begin_object() { open('{'); }
void Writer::end_object() { close('}'); }
void Writer::begin_array() { open('['); }
void Writer::end_array() { close(']'); }

void Writer::key(std::string_view name) {
  before_value();
  out_ += quote_json(name);
  out_ += pretty_ ? ": " : ":";
  after_key_ = true;
}

void Writer::null() {
  before_value();
  out_ += "null";
}

void Writer::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
}

void Writer::integer(std::int64_t value) {
  before_value();
  out_ += std::to_string(value);
}

void Writer::unsigned_integer(std::uint64_t value) {
  before_value();
  out_ += std::to_string(value);
}

void Writer::number(double value) {
  // null() calls before_value itself, so this test must come first, or an array would get a second
  // comma.
  if (!std::isfinite(value)) return null();
  before_value();
  out_ += format_double(value);
}

void Writer::string(std::string_view text) {
  before_value();
  out_ += quote_json(text);
}

void Writer::value(const Value& v) {
  if (v.is_null()) return null();
  if (auto b = v.as_bool()) return boolean(*b);
  if (auto n = v.as_number()) {
    switch (n->kind) {
      case Number::Kind::unsigned_int: return unsigned_integer(n->u);
      case Number::Kind::negative_int: return integer(n->i);
      case Number::Kind::floating: return number(n->f);
    }
  }
  if (auto s = v.as_string()) return string(*s);
  if (auto a = v.as_array()) {
    begin_array();
    for (const auto& item : *a) value(item);
    return end_array();
  }
  // The other kinds have all returned by now, so as_object() is not null here.
  begin_object();
  for (const auto& [name, member] : *v.as_object()) {
    key(name);
    value(member);
  }
  end_object();
}

}  // namespace hv::json
