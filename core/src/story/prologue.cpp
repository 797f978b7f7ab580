/*
 * Maps the prologue and epigraph records to their JSON keys, through tables built on first use and
 * then shared by reference.
 */
#include "story/prologue.hpp"

namespace hv::story {

template <>
const RecordTable<Epigraph>& RecordSchema<Epigraph>::table() {
  using R = Epigraph;
  static const RecordTable<R> t{"Epigraph", {field<&R::text>("text"), field<&R::source>("source")}};
  return t;
}

template <>
const RecordTable<AnswerData>& RecordSchema<AnswerData>::table() {
  using R = AnswerData;
  // The id must be equal in both versions while the text may be translated.
  static const RecordTable<R> t{"AnswerData",
                                {field<&R::id>("id"), field<&R::text>("text"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<QuestionData>& RecordSchema<QuestionData>::table() {
  using R = QuestionData;
  static const RecordTable<R> t{"QuestionData", {field<&R::mark>("mark"), field<&R::ask>("ask"),
                                                 field<&R::answers>("answers"), field<&R::other>("other")}};
  return t;
}

template <>
const RecordTable<PrologueData>& RecordSchema<PrologueData>::table() {
  using R = PrologueData;
  // The prompt needs its own exemption: `**.[].prompt` wants a list element just before the key,
  // and in the path prologue.prompt an object member stands there.
  static const RecordTable<R> t{"PrologueData", {field<&R::prompt>("prompt"), field<&R::opening>("opening"),
                                                 field<&R::questions>("questions"), field<&R::ending>("ending")}};
  return t;
}

}  // namespace hv::story
