#pragma once

// Story steps tied to a level of a meter: the hunter's attention and the
// desktop owner's alarm both fire them.

#include <cstdint>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct Threshold {
  std::int64_t at = 0;
  std::vector<Beat> beats;
  bool operator==(const Threshold&) const = default;
};

template <>
const RecordTable<Threshold>& RecordSchema<Threshold>::table();

}  // namespace hv::story
