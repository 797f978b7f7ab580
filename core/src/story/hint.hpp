#pragma once

// A hint: a line of the protagonist's thought with the commands it suggests,
// and the condition under which it applies (every test given must hold; an
// empty condition always holds).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/schema.hpp"

namespace hv::story {

struct HintCondition {
  std::optional<std::vector<std::string>> has;
  std::optional<std::vector<std::string>> lacks;
  std::optional<std::vector<std::string>> owns;
  std::optional<std::vector<std::string>> not_owns;
  std::optional<std::vector<std::string>> discovered;
  std::optional<std::vector<std::string>> not_discovered;
  std::optional<std::string> at;
  std::optional<std::string> not_at;
  std::optional<bool> awake;
  std::optional<std::int64_t> min_attention;
  std::optional<Marks> marks;
  std::optional<std::int64_t> vision;
  std::optional<bool> owner_here;
  bool operator==(const HintCondition&) const = default;
};

struct HintData {
  HintCondition when;
  std::string ruri;
  std::optional<std::string> try_;
  std::optional<std::string> voice;
  bool operator==(const HintData&) const = default;
};

template <>
const RecordTable<HintCondition>& RecordSchema<HintCondition>::table();
template <>
const RecordTable<HintData>& RecordSchema<HintData>::table();

}  // namespace hv::story
