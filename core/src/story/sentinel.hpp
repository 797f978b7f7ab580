/*
 * Defines plain value records nested under SentinelData, compared member by member. Whether a JSON
 * key may be missing is decided by the member type chosen here, so changing a member to or from
 * std::optional also changes which documents are accepted.
 */
#pragma once

// The watching AI of a chapter: its waking, attention levels, erasures, the
// process-name prefixes it does not check, and what can be said to it.

#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"
#include "story/threshold.hpp"

namespace hv::story {

struct SentinelException {
  std::string prefix;
  // The underscore avoids the C++20 keyword; the JSON key is "requires". This one is a single
  // required string, unlike the optional list in PuzzleData.
  std::string requires_;
  std::optional<std::vector<Beat>> beats;
  bool operator==(const SentinelException&) const = default;
};

struct TalkTopic {
  std::string id;
  std::vector<std::string> words;
  std::string about;
  std::string say;
  std::string reply;
  bool operator==(const TalkTopic&) const = default;
};

struct TalkData {
  // An absent or null key gives no map, while {} gives an empty one, and operator== tells them
  // apart.
  std::optional<Marks> if_marks;
  std::vector<TalkTopic> topics;
  std::vector<std::string> fallback;
  bool operator==(const TalkData&) const = default;
};

struct SentinelData {
  std::vector<Beat> wake;
  std::vector<Threshold> thresholds;
  std::vector<Beat> purge;
  std::vector<Beat> risky_persona;
  std::vector<Beat> report;
  std::optional<std::vector<SentinelException>> exceptions;
  std::optional<TalkData> talk;
  bool operator==(const SentinelData&) const = default;
};

// C++ needs a specialisation declared before the first use that would instantiate it, so code
// reading these records must see these declarations.
template <>
const RecordTable<SentinelException>& RecordSchema<SentinelException>::table();
template <>
const RecordTable<TalkTopic>& RecordSchema<TalkTopic>::table();
template <>
const RecordTable<TalkData>& RecordSchema<TalkData>::table();
template <>
const RecordTable<SentinelData>& RecordSchema<SentinelData>::table();

}  // namespace hv::story
