#pragma once

// How every story record is read and written. A record declares its fields
// once, in declaration order, in a table of Field entries (key, member,
// presence); read_record reads both of its forms from that table: the object
// form (keys in any order, unknown keys skipped, a repeated key an error) and
// the array form (one element per field, in declaration order). The same
// table writes the record back as JSON, which is how documents are dumped.
//
// Presence follows from the member's type: std::optional<T> and Box<T> are
// optional (absent or null is none), anything else is required, and a field
// made with `defaulted` takes its default (a value-initialised member) when
// the key is absent or the array ends before it.
//
// Readers throw json::ParseError; read_document turns it into a value, so
// nothing escapes to the callers of the story layer.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/reader.hpp"
#include "json/writer.hpp"
#include "result.hpp"

namespace hv::story {

// Ordered map from text to text; keys in byte order, a repeated key keeps the
// later value.
using Marks = std::map<std::string, std::string>;
// Ordered map from text to signed 64-bit integer, with the rules of Marks.
using Counters = std::map<std::string, std::int64_t>;

// An owned record held by value semantics where a record contains itself.
// Empty means none.
template <class T>
class Box {
 public:
  Box() = default;
  explicit Box(T value) : ptr_(std::make_unique<T>(std::move(value))) {}
  Box(const Box& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
  Box(Box&&) noexcept = default;
  Box& operator=(const Box& other) {
    if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
    return *this;
  }
  Box& operator=(Box&&) noexcept = default;

  bool has_value() const { return ptr_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  const T& operator*() const { return *ptr_; }
  const T* operator->() const { return ptr_.get(); }
  const T* get() const { return ptr_.get(); }

  friend bool operator==(const Box& a, const Box& b) {
    if (!a.ptr_ || !b.ptr_) return a.ptr_ == b.ptr_;
    return *a.ptr_ == *b.ptr_;
  }

 private:
  std::unique_ptr<T> ptr_;
};

template <class T>
struct Field {
  std::string_view key;
  void (*read)(json::Reader&, T&);
  void (*write)(json::Writer&, const T&);
  bool required;
  bool defaulted;
};

// The fields of one record in declaration order, with an index that finds a
// key by its length first: of a record's keys only the few of the same length
// are compared byte for byte. A record has at most 64 fields (the object
// reader keeps the fields it has seen in one 64-bit set).
// Keys are a few bytes long: comparing them in place beats a call to memcmp.
inline bool same_bytes(const char* a, const char* b, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

template <class T>
struct RecordTable {
  RecordTable(std::string_view record_name, std::vector<Field<T>> record_fields)
      : name(record_name), fields(std::move(record_fields)) {
    assert(fields.size() <= 64);
    std::size_t longest = 0;
    for (const auto& f : fields) longest = std::max(longest, f.key.size());
    bucket_start_.assign(longest + 2, 0);
    for (const auto& f : fields) ++bucket_start_[f.key.size() + 1];
    for (std::size_t n = 1; n < bucket_start_.size(); ++n) bucket_start_[n] += bucket_start_[n - 1];
    by_length_.resize(fields.size());
    std::vector<std::size_t> next(bucket_start_.begin(), bucket_start_.end() - 1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      by_length_[next[fields[i].key.size()]++] = static_cast<std::uint8_t>(i);
      if (fields[i].required) required |= std::uint64_t{1} << i;
    }
  }

  // The index of the field with this key, or fields.size().
  std::size_t find(std::string_view key) const {
    if (key.size() + 1 >= bucket_start_.size()) return fields.size();
    for (std::size_t i = bucket_start_[key.size()]; i < bucket_start_[key.size() + 1]; ++i) {
      const std::size_t index = by_length_[i];
      if (same_bytes(fields[index].key.data(), key.data(), key.size())) return index;
    }
    return fields.size();
  }

  std::string_view name;
  std::vector<Field<T>> fields;
  // The required fields, one bit per field in declaration order.
  std::uint64_t required = 0;

 private:
  std::vector<std::uint8_t> by_length_;     // field indices, shortest keys first
  std::vector<std::size_t> bucket_start_;  // keys of length n: by_length_[start[n], start[n + 1])
};

// The table of a record. Each record's source file defines the member for its
// record (`template <> const RecordTable<X>& RecordSchema<X>::table()`), and
// its header declares that specialisation, so one table serves every caller.
template <class T>
struct RecordSchema {
  static const RecordTable<T>& table();
};

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

// The names of an enumeration: every accepted name in declaration order,
// second names beside the first. The first entry of a value is the name it is
// written back with. Defined and declared per enumeration like RecordSchema.
template <class E>
struct EnumSchema {
  static std::span<const EnumEntry<E>> entries();
};

namespace detail {

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_optional<Box<T>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_map : std::false_type {};
template <class T>
struct is_map<std::map<std::string, T>> : std::true_type {};


template <class C, class M>
C class_of(M C::*);
template <class C, class M>
M member_of(M C::*);

}  // namespace detail

[[noreturn]] void type_error(json::Reader& reader, std::string_view expected);

// Value readers, one per kind.
std::string read_text(json::Reader& reader);
std::int64_t read_int(json::Reader& reader);
double read_float(json::Reader& reader);
bool read_bool(json::Reader& reader);

// Reads an enumeration given its accepted names; gives the index of the
// matching entry.
std::size_t read_enum_index(json::Reader& reader, std::span<const std::string_view> names);

template <class T>
void read_value(json::Reader& reader, T& out);
template <class T>
void write_value(json::Writer& writer, const T& value);

// Reads a record into a value-initialised `record`, which is left partly
// filled when a ParseError is thrown (callers drop it then).
template <class T>
void read_record_into(json::Reader& reader, const RecordTable<T>& table, T& record);
template <class T>
T read_record(json::Reader& reader, const RecordTable<T>& table);
template <class T>
void write_record(json::Writer& writer, const T& record, const RecordTable<T>& table);

// One field of a record table; presence from the member's type.
template <auto Member>
auto field(std::string_view key) {
  using C = decltype(detail::class_of(Member));
  using M = decltype(detail::member_of(Member));
  return Field<C>{key, [](json::Reader& r, C& c) { read_value(r, c.*Member); },
                  [](json::Writer& w, const C& c) { write_value(w, c.*Member); },
                  !detail::is_optional<M>::value, false};
}

// A field whose absence gives its value-initialised default (an empty list).
template <auto Member>
auto defaulted(std::string_view key) {
  auto f = field<Member>(key);
  f.required = false;
  f.defaulted = true;
  return f;
}

// ---- reading ---------------------------------------------------------------

template <class T>
void read_value(json::Reader& reader, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    out = read_text(reader);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    out = read_int(reader);
  } else if constexpr (std::is_same_v<T, double>) {
    out = read_float(reader);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = read_bool(reader);
  } else if constexpr (detail::is_optional<T>::value) {
    if (reader.peek() == json::Peek::null) {
      reader.expect_null();
      out = T();
      return;
    }
    if constexpr (std::is_same_v<T, Box<typename std::remove_cvref_t<decltype(*out)>>>) {
      std::remove_cvref_t<decltype(*out)> inner{};
      read_value(reader, inner);
      out = T(std::move(inner));
    } else {
      read_value(reader, out.emplace());
    }
  } else if constexpr (detail::is_vector<T>::value) {
    if (reader.peek() != json::Peek::array) type_error(reader, "a sequence");
    reader.begin_array();
    out.clear();
    for (bool first = true; reader.next_element(first); first = false) {
      read_value(reader, out.emplace_back());
    }
    reader.end_array();
  } else if constexpr (detail::is_map<T>::value) {
    if (reader.peek() != json::Peek::object) type_error(reader, "a map");
    reader.begin_object();
    out.clear();
    for (bool first = true;; first = false) {
      auto key = reader.next_key(first);
      if (!key) break;
      // The key is copied before the value is read: the view may point into
      // the reader's scratch storage. A repeated key starts its value afresh.
      auto [slot, inserted] = out.try_emplace(std::string(*key));
      if (!inserted) slot->second = typename T::mapped_type{};
      reader.expect_colon();
      read_value(reader, slot->second);
    }
    reader.end_object();
  } else if constexpr (std::is_enum_v<T>) {
    static const auto names = [] {
      std::vector<std::string_view> list;
      for (const auto& entry : EnumSchema<T>::entries()) list.push_back(entry.name);
      return list;
    }();
    out = EnumSchema<T>::entries()[read_enum_index(reader, names)].value;
  } else {
    static_assert(std::is_class_v<T>, "no reader for this type");
    read_record_into(reader, RecordSchema<T>::table(), out);
  }
}

template <class T>
T read_record(json::Reader& reader, const RecordTable<T>& table) {
  T record{};
  read_record_into(reader, table, record);
  return record;
}

template <class T>
void read_record_into(json::Reader& reader, const RecordTable<T>& table, T& record) {
  const auto& fields = table.fields;
  const json::Peek kind = reader.peek();
  if (kind == json::Peek::object) {
    reader.begin_object();
    std::uint64_t seen = 0;
    for (bool first = true;; first = false) {
      auto key = reader.next_key(first);
      if (!key) break;
      const std::size_t index = table.find(*key);
      if (index == fields.size()) {
        reader.expect_colon();
        reader.skip_value();
        continue;
      }
      const std::uint64_t bit = std::uint64_t{1} << index;
      if (seen & bit) reader.fail("duplicate field `" + std::string(*key) + "`");
      seen |= bit;
      reader.expect_colon();
      fields[index].read(reader, record);
    }
    reader.end_object();
    // Of several missing fields the first in declaration order is named.
    if (const std::uint64_t missing = table.required & ~seen) {
      reader.fail("missing field `" + std::string(fields[static_cast<std::size_t>(std::countr_zero(missing))].key) + "`");
    }
    return;
  }
  if (kind == json::Peek::array) {
    reader.begin_array();
    bool ended = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!ended && reader.next_element(i == 0)) {
        fields[i].read(reader, record);
        continue;
      }
      ended = true;
      if (fields[i].defaulted) continue;
      reader.bump();  // the error points at the closing bracket
      reader.fail("invalid length " + std::to_string(i) + ", expected struct " + std::string(table.name) + " with " +
                  std::to_string(fields.size()) + " elements");
    }
    reader.end_array();
    return;
  }
  type_error(reader, "struct " + std::string(table.name));
}

// Reads a whole document holding one record of type T.
template <class T>
Result<T, json::ParseError> read_document(std::string_view text) {
  try {
    json::Reader reader(text);
    T value{};
    read_value(reader, value);
    reader.expect_end();
    return value;
  } catch (json::ParseError& error) {
    return failure(std::move(error));
  }
}

// ---- writing ---------------------------------------------------------------

template <class T>
void write_value(json::Writer& writer, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    writer.string(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    writer.integer(value);
  } else if constexpr (std::is_same_v<T, double>) {
    writer.number(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    writer.boolean(value);
  } else if constexpr (detail::is_optional<T>::value) {
    if (!value.has_value()) return writer.null();
    write_value(writer, *value);
  } else if constexpr (detail::is_vector<T>::value) {
    writer.begin_array();
    for (const auto& item : value) write_value(writer, item);
    writer.end_array();
  } else if constexpr (detail::is_map<T>::value) {
    writer.begin_object();
    for (const auto& [name, item] : value) {
      writer.key(name);
      write_value(writer, item);
    }
    writer.end_object();
  } else if constexpr (std::is_enum_v<T>) {
    for (const auto& entry : EnumSchema<T>::entries()) {
      if (entry.value == value) return writer.string(entry.name);
    }
    writer.null();
  } else {
    write_record(writer, value, RecordSchema<T>::table());
  }
}

template <class T>
void write_record(json::Writer& writer, const T& record, const RecordTable<T>& table) {
  writer.begin_object();
  for (const auto& f : table.fields) {
    writer.key(f.key);
    f.write(writer, record);
  }
  writer.end_object();
}

}  // namespace hv::story
