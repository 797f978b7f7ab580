#pragma once

// The text form of every save file: the record's value tree written with a
// fixed layout that older builds wrote too and that existing files carry. Two
// spaces of indent, " : " between key and value, members in byte order of
// their keys, an empty line inside an empty array or object, and "/" always
// escaped. Only the layout is ours; the tree is the shared JSON value.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "json/value.hpp"

namespace hv::save {

using TextMap = std::map<std::string, std::string>;

// Adds an integer member. Stored values never reach 2^63; one that did would
// be written as the negative number of the same 64 bits.
void set_int_field(json::Value::Object& object, std::string_view key, std::uint64_t value);
void set_text_field(json::Value::Object& object, std::string_view key, std::string_view text);
// Null when the map is absent, else the object of its entries.
void set_text_map_field(json::Value::Object& object, std::string_view key, const std::optional<TextMap>& map);
json::Value text_map_to_json(const TextMap& map);

// Appends the text of a value written at a nesting depth. The text has no
// final line break.
void write_json_pretty(const json::Value& value, std::size_t depth, std::string& out);
// Appends one string, quoted and escaped.
void write_json_string(std::string_view text, std::string& out);
// The save text of a whole value: written at depth 0.
std::string save_json_text(const json::Value& value);

// A finite double in the saves' number form: shortest round-trip digits,
// positional from 1e-5 to below 1e16, else "d.ddde+X"; zero is "0.0".
std::string format_save_double(double value);

}  // namespace hv::save
