#pragma once

// The words the protagonist can use when it writes: the concepts of the
// chapter with the forms that recognise them, those known from the start,
// and the words and names always allowed.

#include <optional>
#include <string>
#include <vector>

#include "story/schema.hpp"

namespace hv::story {

struct ConceptData {
  std::string id;
  std::vector<std::string> forms;
  std::optional<std::string> word;
  bool operator==(const ConceptData&) const = default;
};

// `start` is the one defaulted field: absent (or past the end of the array
// form) it is an empty list.
struct VocabData {
  std::vector<std::string> start;
  std::vector<ConceptData> concepts;
  std::optional<std::vector<std::string>> free;
  std::optional<std::vector<std::string>> names;
  bool operator==(const VocabData&) const = default;
};

template <>
const RecordTable<ConceptData>& RecordSchema<ConceptData>::table();
template <>
const RecordTable<VocabData>& RecordSchema<VocabData>::table();

}  // namespace hv::story
