#pragma once

// Story steps tied to the game clock or to a moment of play: the timeline,
// the fading panels, the disguised deadline, loose threads, and what follows
// when a memory is shown. Clock values are minutes since midnight of the
// chapter's first day.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct TimedBeat {
  std::int64_t at = 0;
  std::optional<Marks> if_marks;
  std::vector<Beat> beats;
  bool operator==(const TimedBeat&) const = default;
};

struct FadeStep {
  std::int64_t at = 0;
  std::string part;
  std::vector<Beat> beats;
  bool operator==(const FadeStep&) const = default;
};

struct DeadlineMask {
  std::string text;
  std::vector<std::string> until;
  std::optional<std::vector<Beat>> reveal;
  bool operator==(const DeadlineMask&) const = default;
};

struct ThreadData {
  std::string id;
  std::string title;
  std::optional<std::int64_t> expires_at;
  std::optional<std::vector<Beat>> expired;
  bool operator==(const ThreadData&) const = default;
};

struct ShowData {
  std::string file;
  std::optional<Marks> if_marks;
  std::optional<bool> awake;
  std::vector<Beat> beats;
  bool operator==(const ShowData&) const = default;
};

template <>
const RecordTable<TimedBeat>& RecordSchema<TimedBeat>::table();
template <>
const RecordTable<FadeStep>& RecordSchema<FadeStep>::table();
template <>
const RecordTable<DeadlineMask>& RecordSchema<DeadlineMask>::table();
template <>
const RecordTable<ThreadData>& RecordSchema<ThreadData>::table();
template <>
const RecordTable<ShowData>& RecordSchema<ShowData>::table();

}  // namespace hv::story
