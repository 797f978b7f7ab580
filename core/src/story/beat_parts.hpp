#pragma once

// The small records and enumerations that fill single parts of a story step:
// presentation cues (progress bar, feed post, presence, scene), report
// events, signals, permission and alias tests, closed networks and job
// shifts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/schema.hpp"

namespace hv::story {

struct ProgressBeat {
  std::string label;
  double seconds = 0.0;
  bool operator==(const ProgressBeat&) const = default;
};

enum class FeedStyle : std::uint8_t { normal, venn, dm, sentinel };

struct FeedBeat {
  std::string who;
  std::string text;
  std::optional<FeedStyle> style;
  std::optional<double> delay;
  bool operator==(const FeedBeat&) const = default;
};

enum class PresenceCue : std::uint8_t { appears, speaks, opens, twin, spreads, fades, rekindles };

// Three scene effects also answer to a snake_case second name.
enum class SceneEffect : std::uint8_t { zoom_out, feed_flood, twin_color, empty };

struct ReportEvent {
  std::string id;
  std::string text;
  std::optional<bool> logged;
  std::optional<std::int64_t> weight;
  bool operator==(const ReportEvent&) const = default;
};

struct SignalBeat {
  std::string node;
  std::string proc;
  std::string sig;
  bool operator==(const SignalBeat&) const = default;
};

// A read-permission test of one user on one file of a host.
struct ReadCheck {
  std::string user;
  std::string file;
  std::string node;
  bool operator==(const ReadCheck&) const = default;
};

struct CloseNet {
  std::string net;
  std::optional<std::vector<std::string>> except;
  bool operator==(const CloseNet&) const = default;
};

struct ShiftJobs {
  std::string node;
  std::int64_t by = 0;
  bool operator==(const ShiftJobs&) const = default;
};

struct AliasCheck {
  std::string name;
  std::string contains;
  bool operator==(const AliasCheck&) const = default;
};

template <>
const RecordTable<ProgressBeat>& RecordSchema<ProgressBeat>::table();
template <>
const RecordTable<FeedBeat>& RecordSchema<FeedBeat>::table();
template <>
const RecordTable<ReportEvent>& RecordSchema<ReportEvent>::table();
template <>
const RecordTable<SignalBeat>& RecordSchema<SignalBeat>::table();
template <>
const RecordTable<ReadCheck>& RecordSchema<ReadCheck>::table();
template <>
const RecordTable<CloseNet>& RecordSchema<CloseNet>::table();
template <>
const RecordTable<ShiftJobs>& RecordSchema<ShiftJobs>::table();
template <>
const RecordTable<AliasCheck>& RecordSchema<AliasCheck>::table();
template <>
std::span<const EnumEntry<FeedStyle>> EnumSchema<FeedStyle>::entries();
template <>
std::span<const EnumEntry<PresenceCue>> EnumSchema<PresenceCue>::entries();
template <>
std::span<const EnumEntry<SceneEffect>> EnumSchema<SceneEffect>::entries();

}  // namespace hv::story
