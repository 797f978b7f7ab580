/*
 * Reads single JSON scalars and enumeration names on behalf of read_value, which picks one of
 * these functions by the member's type. Each checks the kind of the next value before consuming it
 * and reports a mismatch through the reader's fail, which ends the read. Enumerations come back as
 * an index, which read_value then looks up in EnumSchema.
 */
#include "story/schema.hpp"

#include <cstdint>

namespace hv::story {

// Does not return: callers go straight on to read the value after their check, with no else
// branch.
void type_error(json::Reader& reader, std::string_view expected) {
  std::string found = reader.describe_next();
  reader.fail("invalid type: " + found + ", expected " + std::string(expected));
}

std::string read_text(json::Reader& reader) {
  if (reader.peek() != json::Peek::string) type_error(reader, "a string");
  return std::string(reader.read_string());
}

std::int64_t read_int(json::Reader& reader) {
  if (reader.peek() != json::Peek::number) type_error(reader, "i64");
  json::Number n = reader.read_number();
  switch (n.kind) {
    case json::Number::Kind::unsigned_int:
      // Compared while still unsigned, before the cast could turn it negative: 9223372036854775807
      // passes, 9223372036854775808 is refused.
      if (n.u > static_cast<std::uint64_t>(INT64_MAX)) {
        reader.fail("invalid value: integer `" + std::to_string(n.u) + "`, expected i64");
      }
      return static_cast<std::int64_t>(n.u);
    case json::Number::Kind::negative_int: return n.i;
    // A number the reader classes as floating is an error here, never rounded.
    case json::Number::Kind::floating: break;
  }
  reader.fail("invalid type: " + json::describe_number(n) + ", expected i64");
}

double read_float(json::Reader& reader) {
  if (reader.peek() != json::Peek::number) type_error(reader, "f64");
  json::Number n = reader.read_number();
  switch (n.kind) {
    // Integers are accepted for a float, but beyond 2^53 they may be rounded: 9007199254740993
    // becomes 9007199254740992.
    case json::Number::Kind::unsigned_int: return static_cast<double>(n.u);
    case json::Number::Kind::negative_int: return static_cast<double>(n.i);
    case json::Number::Kind::floating: break;
  }
  return n.f;
}

bool read_bool(json::Reader& reader) {
  if (reader.peek() != json::Peek::boolean) type_error(reader, "a boolean");
  return reader.read_bool();
}

namespace {

std::string expected_variants(std::span<const std::string_view> names) {
  auto quoted = [](std::string_view name) { return "`" + std::string(name) + "`"; };
  if (names.empty()) return "there are no variants";
  if (names.size() == 1) return "expected " + quoted(names[0]);
  if (names.size() == 2) return "expected " + quoted(names[0]) + " or " + quoted(names[1]);
  std::string text = "expected one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) text += ", ";
    text += quoted(names[i]);
  }
  return text;
}

// The comparison is exact, case included. A second name has its own index, and the caller's entry
// at that index leads back to the shared value.
std::size_t match_variant(json::Reader& reader, std::string_view name, std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  reader.fail("unknown variant `" + std::string(name) + "`, " + expected_variants(names));
}

}  // namespace

std::size_t read_enum_index(json::Reader& reader, std::span<const std::string_view> names) {
  const json::Peek kind = reader.peek();
  if (kind == json::Peek::string) return match_variant(reader, reader.read_string(), names);
  if (kind != json::Peek::object) reader.fail_at_peek("expected value");
  // The one-key object form: {"name": null}.
  reader.begin_object();
  auto key = reader.next_key(true);
  if (!key) reader.fail_at_peek("expected value");
  // The key is resolved to an index before reading goes on, because its view may point into the
  // reader's scratch storage.
  const std::size_t index = match_variant(reader, *key, names);
  reader.expect_colon();
  if (reader.peek() != json::Peek::null) type_error(reader, "unit");
  reader.expect_null();
  auto c = reader.peek_char();
  if (!c) reader.fail_at_peek("EOF while parsing an object");
  // Only one key is allowed, so {"a": null, "b": null} stops at the comma; bump steps over that
  // character first so that the error points at it.
  if (*c != '}') {
    reader.bump();
    reader.fail("expected value");
  }
  reader.end_object();
  return index;
}

}  // namespace hv::story
