/*
 * Writes a JSON value tree as text in the fixed save layout, and helps to build such trees.
 * write_json_pretty walks the tree recursively, passing containers to write_container, which calls
 * back into it for each member one level deeper. All text is appended to one shared string, so no
 * step builds partial results to join later.
 */
#include "save/save_json_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "json/writer.hpp"

namespace hv::save {
namespace {

void indent(std::size_t depth, std::string& out) { out.append(depth * 2, ' '); }

void write_number(const json::Number& number, std::string& out) {
  switch (number.kind) {
    case json::Number::Kind::unsigned_int: out += std::to_string(number.u); return;
    case json::Number::Kind::negative_int: out += std::to_string(number.i); return;
    case json::Number::Kind::floating: out += format_save_double(number.f); return;
  }
}

// "[" or "{", the members one per line, the closing bracket on its own line;
// an empty container still gets its empty line.
template <class Items, class WriteItem>
void write_container(const Items& items, char open, char close, std::size_t depth, std::string& out,
                     WriteItem write_item) {
  out += open;
  out += '\n';
  if (items.empty()) out += '\n';
  // Counting down puts a comma after each item but the last without needing an index, so the same
  // loop serves arrays and maps.
  std::size_t left = items.size();
  for (const auto& item : items) {
    indent(depth + 1, out);
    write_item(item);
    if (--left > 0) out += ',';
    out += '\n';
  }
  indent(depth, out);
  out += close;
}

}  // namespace

void set_int_field(json::Value::Object& object, std::string_view key, std::uint64_t value) {
  json::Number number;
  // The shift is nonzero only from 2^63 up; 2^64 - 1 would be stored as -1. The other branch sets
  // no kind and relies on a fresh Number being unsigned_int.
  if (value >> 63) {
    number.kind = json::Number::Kind::negative_int;
    number.i = static_cast<std::int64_t>(value);
  } else {
    number.u = value;
  }
  object.insert_or_assign(std::string(key), json::Value{number});
}

void set_text_field(json::Value::Object& object, std::string_view key, std::string_view text) {
  object.insert_or_assign(std::string(key), json::Value{std::string(text)});
}

void set_text_map_field(json::Value::Object& object, std::string_view key, const std::optional<TextMap>& map) {
  object.insert_or_assign(std::string(key), map ? text_map_to_json(*map) : json::Value{});
}

json::Value text_map_to_json(const TextMap& map) {
  json::Value::Object object;
  for (const auto& [name, text] : map) object.emplace(name, json::Value{text});
  return {std::move(object)};
}

void write_json_string(std::string_view text, std::string& out) {
  // The shared quoting never writes a solidus of its own, so every "/" in it
  // came from the text.
  for (char c : json::quote_json(text)) {
    if (c == '/') out += '\\';
    out += c;
  }
}

// Writes no indent before the value itself, because write_container has already indented the line
// or the key stands in front. The depth matters only for the members and the closing bracket. The
// last branch dereferences as_object() untested, since the other kinds have been ruled out by
// then.
void write_json_pretty(const json::Value& value, std::size_t depth, std::string& out) {
  if (value.is_null()) {
    out += "null";
  } else if (const bool* flag = value.as_bool()) {
    out += *flag ? "true" : "false";
  } else if (const json::Number* number = value.as_number()) {
    write_number(*number, out);
  } else if (const std::string* text = value.as_string()) {
    write_json_string(*text, out);
  } else if (const json::Value::Array* array = value.as_array()) {
    write_container(*array, '[', ']', depth, out,
                    [&](const json::Value& item) { write_json_pretty(item, depth + 1, out); });
  } else {
    // std::map of std::string orders its keys byte by byte (unsigned).
    write_container(*value.as_object(), '{', '}', depth, out, [&](const auto& member) {
      write_json_string(member.first, out);
      out += " : ";
      write_json_pretty(member.second, depth + 1, out);
    });
  }
}

std::string save_json_text(const json::Value& value) {
  std::string out;
  write_json_pretty(value, 0, out);
  return out;
}

std::string format_save_double(double value) {
  // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0 is
  // written as "-0.0".
  std::string out = std::signbit(value) ? "-" : "";
  if (value == 0.0) return out + "0.0";
  // The longest result has 17 digits, a point and an exponent such as e-308, 23 characters in all,
  // so the buffer suffices. The sign is already in `out`, hence fabs.
  std::array<char, 40> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::scientific);
  const std::string scientific(buffer.data(), ec == std::errc() ? end : buffer.data());
  const std::size_t e = scientific.find('e');
  // Splits the scientific form into bare digits and an exponent: 12.5 arrives as 1.25e+01 and
  // becomes "125" and 1.
  std::string digits;
  for (char c : scientific.substr(0, e)) {
    if (c != '.') digits += c;
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const auto count = static_cast<int>(digits.size());
  if (exponent >= -5 && exponent <= 15) {
    // 0.00125 has digits "125" and exponent -3, so two zeros follow the point.
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // All digits lie before the point: 1200 has digits "12" and exponent 3, so 4 - 2 = 2 zeros are
    // added, giving "1200.0". The ".0" keeps the number recognisable as a floating one.
    if (count <= exponent + 1) return out + digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0') + ".0";
    // The point falls inside the digits: "125" with exponent 1 is cut after two digits, giving
    // "12.5".
    const auto point = static_cast<std::size_t>(exponent + 1);
    return out + digits.substr(0, point) + "." + digits.substr(point);
  }
  out += digits[0];
  if (count > 1) out += "." + digits.substr(1);
  out += exponent < 0 ? "e-" : "e+";
  // Printing the exponent as an integer drops the padding of to_chars: 1e-06 comes out as "1e-6".
  return out + std::to_string(std::abs(exponent));
}

}  // namespace hv::save
