#pragma once

// How a person writes: the rules a message written in their name, or a typed
// answer, must keep. A rule applies only when its flag is true; an absent
// rule is off.

#include <cstdint>
#include <optional>

#include "story/schema.hpp"

namespace hv::story {

struct VoiceRule {
  std::optional<bool> lowercase;
  std::optional<bool> no_final_period;
  std::optional<std::int64_t> max_length;
  std::optional<bool> capitalized;
  std::optional<bool> final_period;
  std::optional<bool> no_emoji;
  bool operator==(const VoiceRule&) const = default;
};

template <>
const RecordTable<VoiceRule>& RecordSchema<VoiceRule>::table();

}  // namespace hv::story
