/*
 * Binds the `at` and `beats` keys to the members that hold them.
 */
#include "story/threshold.hpp"

namespace hv::story {

template <>
const RecordTable<Threshold>& RecordSchema<Threshold>::table() {
  using R = Threshold;
  static const RecordTable<R> t{"Threshold", {field<&R::at>("at"), field<&R::beats>("beats")}};
  return t;
}

}  // namespace hv::story
