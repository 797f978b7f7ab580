/*
 * Supplies the JSON tables for the sentinel records. Reading starts from the SentinelData table
 * and reaches the others through member types: exceptions leads to SentinelException, talk to
 * TalkData, and its topics to TalkTopic.
 */
#include "story/sentinel.hpp"

namespace hv::story {

template <>
const RecordTable<SentinelException>& RecordSchema<SentinelException>::table() {
  using R = SentinelException;
  static const RecordTable<R> t{
      "SentinelException",
      {field<&R::prefix>("prefix"), field<&R::requires_>("requires"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<TalkTopic>& RecordSchema<TalkTopic>::table() {
  using R = TalkTopic;
  // All five keys are required, so a topic without words still has to carry an empty list.
  static const RecordTable<R> t{"TalkTopic", {field<&R::id>("id"), field<&R::words>("words"),
                                              field<&R::about>("about"), field<&R::say>("say"),
                                              field<&R::reply>("reply")}};
  return t;
}

template <>
const RecordTable<TalkData>& RecordSchema<TalkData>::table() {
  using R = TalkData;
  // In array form the optional marks come first and need a placeholder: [null, [], []] is the
  // shortest accepted value.
  static const RecordTable<R> t{
      "TalkData", {field<&R::if_marks>("ifMarks"), field<&R::topics>("topics"), field<&R::fallback>("fallback")}};
  return t;
}

template <>
const RecordTable<SentinelData>& RecordSchema<SentinelData>::table() {
  using R = SentinelData;
  // The first five lists are required even when empty; exceptions and talk may be left out of an
  // object, but not of an array.
  static const RecordTable<R> t{"SentinelData",
                                {field<&R::wake>("wake"), field<&R::thresholds>("thresholds"),
                                 field<&R::purge>("purge"), field<&R::risky_persona>("riskyPersona"),
                                 field<&R::report>("report"), field<&R::exceptions>("exceptions"),
                                 field<&R::talk>("talk")}};
  return t;
}

}  // namespace hv::story
