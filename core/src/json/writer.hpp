#pragma once

// Writes JSON text, compact or pretty (two-space indent, "key": value), with
// members in the order they are given. Doubles are written in their shortest
// form that reads back to the same value; non-finite ones as null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"

namespace hv::json {

class Writer {
 public:
  explicit Writer(bool pretty = false) : pretty_(pretty) {}

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void key(std::string_view name);

  void null();
  void boolean(bool value);
  void integer(std::int64_t value);
  void unsigned_integer(std::uint64_t value);
  void number(double value);
  void string(std::string_view text);
  void value(const Value& value);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void before_value();
  void newline_indent();
  void open(char bracket);
  void close(char bracket);

  struct Level {
    bool empty = true;
  };
  bool pretty_;
  bool after_key_ = false;
  std::vector<Level> levels_;
  std::string out_;
};

// Shortest round-trip text of a double (always with a fraction or exponent).
std::string format_double(double value);
// The JSON string literal of a text, quotes included.
std::string quote_json(std::string_view text);

}  // namespace hv::json
