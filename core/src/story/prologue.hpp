#pragma once

// What frames the start of a chapter: the quotation that opens it, and the
// prologue, a few questions whose chosen answers are kept as marks.

#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct Epigraph {
  std::string text;
  std::string source;
  bool operator==(const Epigraph&) const = default;
};

struct AnswerData {
  std::string id;
  std::string text;
  std::vector<Beat> beats;
  bool operator==(const AnswerData&) const = default;
};

struct QuestionData {
  std::string mark;
  std::vector<Beat> ask;
  std::vector<AnswerData> answers;
  std::vector<Beat> other;
  bool operator==(const QuestionData&) const = default;
};

struct PrologueData {
  std::string prompt;
  std::vector<Beat> opening;
  std::vector<QuestionData> questions;
  std::vector<Beat> ending;
  bool operator==(const PrologueData&) const = default;
};

template <>
const RecordTable<Epigraph>& RecordSchema<Epigraph>::table();
template <>
const RecordTable<AnswerData>& RecordSchema<AnswerData>::table();
template <>
const RecordTable<QuestionData>& RecordSchema<QuestionData>::table();
template <>
const RecordTable<PrologueData>& RecordSchema<PrologueData>::table();

}  // namespace hv::story
