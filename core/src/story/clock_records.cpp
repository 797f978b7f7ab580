/*
 * Supplies the name tables for the records that tie story steps to a time or a moment of play.
 * Four of the five records carry lists of Beat, directly or as an optional, so these tables lead
 * on to the schema of Beat.
 */
#include "story/clock_records.hpp"

namespace hv::story {

template <>
const RecordTable<TimedBeat>& RecordSchema<TimedBeat>::table() {
  using R = TimedBeat;
  // With minutes counted from the first midnight, an at of 1500 is 25 hours, or 01:00 on the
  // second day.
  static const RecordTable<R> t{"TimedBeat",
                                {field<&R::at>("at"), field<&R::if_marks>("ifMarks"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<FadeStep>& RecordSchema<FadeStep>::table() {
  using R = FadeStep;
  static const RecordTable<R> t{"FadeStep",
                                {field<&R::at>("at"), field<&R::part>("part"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<DeadlineMask>& RecordSchema<DeadlineMask>::table() {
  using R = DeadlineMask;
  static const RecordTable<R> t{
      "DeadlineMask", {field<&R::text>("text"), field<&R::until>("until"), field<&R::reveal>("reveal")}};
  return t;
}

template <>
const RecordTable<ThreadData>& RecordSchema<ThreadData>::table() {
  using R = ThreadData;
  // expires_at and expired are separate optionals, so the record can hold either one without the
  // other.
  static const RecordTable<R> t{"ThreadData", {field<&R::id>("id"), field<&R::title>("title"),
                                               field<&R::expires_at>("expiresAt"), field<&R::expired>("expired")}};
  return t;
}

template <>
const RecordTable<ShowData>& RecordSchema<ShowData>::table() {
  using R = ShowData;
  static const RecordTable<R> t{"ShowData", {field<&R::file>("file"), field<&R::if_marks>("ifMarks"),
                                             field<&R::awake>("awake"), field<&R::beats>("beats")}};
  return t;
}

}  // namespace hv::story
