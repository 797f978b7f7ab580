#pragma once

// How a chapter closes: its ending steps, the choices that answer the
// ending's question (each with conditions and an optional staged finale),
// and the closing steps told per person.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct ChoiceCondition {
  std::optional<Marks> marks;
  std::optional<Marks> not_marks;
  std::optional<std::vector<std::string>> knows;
  std::optional<Counters> at_least;
  bool operator==(const ChoiceCondition&) const = default;
};

// One stage of a finale; `then` owns the next stage, none at the last.
struct Finale {
  std::vector<std::string> commands;
  std::vector<Beat> ask;
  std::optional<std::vector<Beat>> again;
  std::vector<Beat> beats;
  std::optional<bool> exact;
  Box<Finale> then;
  bool operator==(const Finale&) const = default;
};

struct Choice {
  std::string id;
  std::vector<Beat> beats;
  std::optional<std::vector<ChoiceCondition>> when;
  std::optional<Finale> finale;
  std::optional<std::vector<Beat>> after;
  std::optional<std::vector<Beat>> coda;
  bool operator==(const Choice&) const = default;
};

struct EndingData {
  std::vector<Beat> beats;
  std::vector<Choice> choices;
  // Person id to the closing steps told for that person.
  std::map<std::string, std::vector<Beat>> after;
  std::optional<std::vector<Beat>> unseen;
  std::optional<std::vector<Beat>> before;
  std::optional<std::vector<Beat>> epilogue;
  std::optional<std::vector<Beat>> silence;
  std::optional<bool> credits;
  bool operator==(const EndingData&) const = default;
};

template <>
const RecordTable<ChoiceCondition>& RecordSchema<ChoiceCondition>::table();
template <>
const RecordTable<Finale>& RecordSchema<Finale>::table();
template <>
const RecordTable<Choice>& RecordSchema<Choice>::table();
template <>
const RecordTable<EndingData>& RecordSchema<EndingData>::table();

}  // namespace hv::story
