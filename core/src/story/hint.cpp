/*
 * Lists the text names for the members of a hint and of the condition record, one static table for
 * each, built on the first call and shared afterwards.
 */
#include "story/hint.hpp"

namespace hv::story {

template <>
const RecordTable<HintCondition>& RecordSchema<HintCondition>::table() {
  using R = HintCondition;
  // Negated tests are entries of their own beside the positive ones: owns and notOwns, discovered
  // and notDiscovered, at and notAt. Each name must stay with its own member, as swapping two
  // would reverse the meaning of the data.
  static const RecordTable<R> t{"HintCondition",
                                {
                                    field<&R::has>("has"),
                                    field<&R::lacks>("lacks"),
                                    field<&R::owns>("owns"),
                                    field<&R::not_owns>("notOwns"),
                                    field<&R::discovered>("discovered"),
                                    field<&R::not_discovered>("notDiscovered"),
                                    field<&R::at>("at"),
                                    field<&R::not_at>("notAt"),
                                    field<&R::awake>("awake"),
                                    field<&R::min_attention>("minAttention"),
                                    field<&R::marks>("marks"),
                                    field<&R::vision>("vision"),
                                    field<&R::owner_here>("ownerHere"),
                                }};
  return t;
}

template <>
const RecordTable<HintData>& RecordSchema<HintData>::table() {
  using R = HintData;
  // try is a C++ keyword, so the member is try_ while the text name stays without the underscore.
  static const RecordTable<R> t{"HintData", {field<&R::when>("when"), field<&R::ruri>("ruri"),
                                             field<&R::try_>("try"), field<&R::voice>("voice")}};
  return t;
}

}  // namespace hv::story
