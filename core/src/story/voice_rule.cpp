/*
 * Ties the writing rules to their keys in the story data, where names are in camel case:
 * `no_final_period` is read as `noFinalPeriod`. The table is built once.
 */
#include "story/voice_rule.hpp"

namespace hv::story {

template <>
const RecordTable<VoiceRule>& RecordSchema<VoiceRule>::table() {
  using R = VoiceRule;
  static const RecordTable<R> t{"VoiceRule",
                                {field<&R::lowercase>("lowercase"), field<&R::no_final_period>("noFinalPeriod"),
                                 field<&R::max_length>("maxLength"), field<&R::capitalized>("capitalized"),
                                 field<&R::final_period>("finalPeriod"), field<&R::no_emoji>("noEmoji")}};
  return t;
}

}  // namespace hv::story
