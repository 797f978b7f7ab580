#pragma once

// What a window of the watched desktop holds: its elements, what a click on
// one does, and how text typed into a field is judged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

enum class ElementKind : std::uint8_t { button, field, text, list };

struct DesktopAction {
  std::optional<std::vector<std::string>> requires_;
  std::optional<std::vector<Beat>> locked;
  std::optional<std::string> opens;
  std::optional<std::vector<std::string>> knowledge;
  std::optional<std::string> memory_title;
  std::optional<std::vector<Beat>> beats;
  std::optional<std::int64_t> noise;
  std::optional<bool> ends;
  std::optional<std::int64_t> minutes;
  std::optional<bool> calm;
  std::optional<std::vector<Beat>> if_away;
  bool operator==(const DesktopAction&) const = default;
};

// A near miss of a typed answer, with an answer of its own.
struct TypeMiss {
  std::vector<std::string> words;
  std::vector<Beat> beats;
  bool operator==(const TypeMiss&) const = default;
};

struct TypeAction {
  std::optional<std::string> expects;
  DesktopAction right;
  std::optional<std::vector<Beat>> wrong;
  std::optional<std::vector<std::string>> answers;
  std::optional<std::vector<TypeMiss>> misses;
  std::optional<std::string> echo;
  std::optional<std::int64_t> wrong_minutes;
  bool operator==(const TypeAction&) const = default;
};

struct ElementData {
  std::string id;
  ElementKind kind = ElementKind::button;
  std::optional<std::string> text;
  std::optional<DesktopAction> click;
  std::optional<TypeAction> type;
  bool operator==(const ElementData&) const = default;
};

template <>
std::span<const EnumEntry<ElementKind>> EnumSchema<ElementKind>::entries();
template <>
const RecordTable<DesktopAction>& RecordSchema<DesktopAction>::table();
template <>
const RecordTable<TypeMiss>& RecordSchema<TypeMiss>::table();
template <>
const RecordTable<TypeAction>& RecordSchema<TypeAction>::table();
template <>
const RecordTable<ElementData>& RecordSchema<ElementData>::table();

}  // namespace hv::story
