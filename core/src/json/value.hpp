#pragma once

// A generic JSON value tree, for texts that are not read into records: the
// other-language document of a story, settings and save texts. Objects keep
// their members in ascending byte order of the keys; of two equal keys the
// later one wins.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/reader.hpp"
#include "result.hpp"

namespace hv::json {

struct Value {
  using Array = std::vector<Value>;
  using Object = std::map<std::string, Value>;
  std::variant<std::monostate, bool, Number, std::string, Array, Object> data;

  bool is_null() const { return data.index() == 0; }
  const bool* as_bool() const { return std::get_if<bool>(&data); }
  const Number* as_number() const { return std::get_if<Number>(&data); }
  const std::string* as_string() const { return std::get_if<std::string>(&data); }
  const Array* as_array() const { return std::get_if<Array>(&data); }
  const Object* as_object() const { return std::get_if<Object>(&data); }
  // The member of an object, or nullptr.
  const Value* find(std::string_view key) const;
};

// Reads one whole JSON text (only white space may follow the value).
Result<Value, ParseError> parse_json_value(std::string_view text);

// Reads one value at the reader's position; throws ParseError.
Value read_value(Reader& reader);

}  // namespace hv::json
