/*
 * Describes the two vocabulary records to the schema, each with a table built on the first call
 * and shared afterwards. Only `start` goes through `defaulted`; the optional members use `field`
 * like the required ones.
 */
#include "story/vocabulary.hpp"

namespace hv::story {

template <>
const RecordTable<ConceptData>& RecordSchema<ConceptData>::table() {
  using R = ConceptData;
  static const RecordTable<R> t{"ConceptData",
                                {field<&R::id>("id"), field<&R::forms>("forms"), field<&R::word>("word")}};
  return t;
}

template <>
const RecordTable<VocabData>& RecordSchema<VocabData>::table() {
  using R = VocabData;
  static const RecordTable<R> t{"VocabData", {defaulted<&R::start>("start"), field<&R::concepts>("concepts"),
                                              field<&R::free>("free"), field<&R::names>("names")}};
  return t;
}

}  // namespace hv::story
