/*
 * Builds a whole value tree from JSON text. parse_json_value drives a Reader through the recursive
 * read_value, and turns a ParseError thrown at any depth into a failure result.
 */
#include "json/value.hpp"

namespace hv::json {

// Returns null both for a missing key and for a value that is not an object. The pointer refers
// into this value's own storage.
const Value* Value::find(std::string_view key) const {
  const Object* object = as_object();
  if (!object) return nullptr;
  auto it = object->find(std::string(key));
  return it == object->end() ? nullptr : &it->second;
}

Value read_value(Reader& reader) {
  switch (reader.peek()) {
    case Peek::end: reader.fail_at_peek("EOF while parsing a value");
    case Peek::null: reader.expect_null(); return {};
    case Peek::boolean: return {reader.read_bool()};
    case Peek::number: return {reader.read_number()};
    case Peek::string: return {std::string(reader.read_string())};
    case Peek::array: {
      Value::Array items;
      reader.begin_array();
      for (bool first = true; reader.next_element(first); first = false) items.push_back(read_value(reader));
      reader.end_array();
      return {std::move(items)};
    }
    case Peek::object: {
      Value::Object members;
      reader.begin_object();
      for (bool first = true;; first = false) {
        auto key = reader.next_key(first);
        if (!key) break;
        // Copied before the member's value is read, because the key view may point into the
        // reader's scratch storage, which a string in that value can overwrite.
        std::string name(*key);
        reader.expect_colon();
        // With duplicate keys the last one wins: {"a":1,"a":2} keeps 2.
        members.insert_or_assign(std::move(name), read_value(reader));
      }
      reader.end_object();
      return {std::move(members)};
    }
    case Peek::other: break;
  }
  reader.fail_at_peek("expected value");
}

Result<Value, ParseError> parse_json_value(std::string_view text) {
  try {
    Reader reader(text);
    Value value = read_value(reader);
    reader.expect_end();
    return value;
  } catch (ParseError& error) {
    return failure(std::move(error));
  }
}

}  // namespace hv::json
