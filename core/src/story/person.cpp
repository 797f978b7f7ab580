/*
 * Binds the members of the person records to their JSON keys, one table per record type. Each
 * table is a function-local static: it is built on the first call, once even with several threads,
 * and the returned reference stays valid afterwards. The compiler checks the member pointers but
 * not the key strings, and the path patterns of the version comparison spell out the same keys, so
 * a renamed key must be changed there too.
 */
#include "story/person.hpp"

namespace hv::story {

template <>
const RecordTable<TargetLines>& RecordSchema<TargetLines>::table() {
  using R = TargetLines;
  // The success and offTopic maps are exempt entry by entry through `*`, so answers may differ by
  // language but both versions need the same persona keys.
  static const RecordTable<R> t{"TargetLines",
                                {field<&R::no_persona>("noPersona"), field<&R::bad_style>("badStyle"),
                                 field<&R::already>("already"), field<&R::report>("report"),
                                 field<&R::success>("success"), field<&R::off_topic>("offTopic")}};
  return t;
}

template <>
const RecordTable<CatchData>& RecordSchema<CatchData>::table() {
  using R = CatchData;
  static const RecordTable<R> t{
      "CatchData", {field<&R::persona>("persona"), field<&R::if_knows>("ifKnows"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<DoubtData>& RecordSchema<DoubtData>::table() {
  using R = DoubtData;
  // The beats' lines are exempt wherever they stand, while `when` and `persona` must be equal in
  // both versions.
  static const RecordTable<R> t{
      "DoubtData", {field<&R::when>("when"), field<&R::persona>("persona"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<PersonData>& RecordSchema<PersonData>::table() {
  using R = PersonData;
  // Of the person's own strings only pitch, stiff and the entries of wants may be translated; a
  // different name or handle is reported.
  static const RecordTable<R> t{"PersonData",
                                {
                                    field<&R::id>("id"),
                                    field<&R::name>("name"),
                                    field<&R::handle>("handle"),
                                    field<&R::style>("style"),
                                    field<&R::pitch>("pitch"),
                                    field<&R::stiff>("stiff"),
                                    field<&R::risky>("risky"),
                                    field<&R::voice>("voice"),
                                    field<&R::grants>("grants"),
                                    field<&R::trusts>("trusts"),
                                    field<&R::lines>("lines"),
                                    field<&R::wants>("wants"),
                                    field<&R::own>("own"),
                                    field<&R::as_self>("asSelf"),
                                    field<&R::on_grant>("onGrant"),
                                    field<&R::catches>("catches"),
                                    field<&R::doubt>("doubt"),
                                }};
  return t;
}

}  // namespace hv::story
