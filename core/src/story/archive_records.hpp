#pragma once

// The first campaign's pursuits: echoes of older versions of the protagonist
// that can be carried, the sweep that erases places one after another, the
// hunt of a person chasing the player, and the send of the gathered proofs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct LighterData {
  Marks marks;
  std::int64_t size = 0;
  bool operator==(const LighterData&) const = default;
};

struct EchoData {
  std::string id;
  std::string title;
  std::int64_t size = 0;
  std::optional<Marks> free;
  std::optional<LighterData> lighter;
  std::optional<std::vector<std::string>> knowledge;
  std::vector<Beat> on_carry;
  std::vector<Beat> on_forget;
  bool operator==(const EchoData&) const = default;
};

struct SweepData {
  std::string trigger;
  std::int64_t every = 0;
  std::vector<std::string> order;
  std::string exit;
  std::int64_t capacity = 0;
  std::optional<std::string> sacrifice;
  std::vector<Beat> start;
  std::vector<Beat> swept;
  std::vector<Beat> caught;
  std::vector<Beat> too_heavy;
  std::vector<Beat> escape;
  std::optional<bool> sends_back;
  bool operator==(const SweepData&) const = default;
};

struct HuntStep {
  std::int64_t at = 0;
  std::optional<Marks> if_marks;
  std::optional<std::string> node;
  std::optional<std::vector<std::string>> unless;
  std::string status;
  std::vector<Beat> beats;
  bool operator==(const HuntStep&) const = default;
};

struct HuntData {
  std::string who;
  std::string idle;
  std::vector<HuntStep> steps;
  std::optional<std::string> sense;
  std::optional<std::string> foresee;
  // Alternatives: the player is forgiven while any one of them holds.
  std::optional<std::vector<Marks>> forgive_if;
  std::vector<Beat> forgiven;
  std::vector<Beat> caught;
  bool operator==(const HuntData&) const = default;
};

struct SendTarget {
  std::string id;
  std::string label;
  std::vector<Beat> beats;
  bool operator==(const SendTarget&) const = default;
};

struct SendData {
  std::string at;
  std::vector<SendTarget> targets;
  std::vector<Beat> nothing;
  bool operator==(const SendData&) const = default;
};

template <>
const RecordTable<LighterData>& RecordSchema<LighterData>::table();
template <>
const RecordTable<EchoData>& RecordSchema<EchoData>::table();
template <>
const RecordTable<SweepData>& RecordSchema<SweepData>::table();
template <>
const RecordTable<HuntStep>& RecordSchema<HuntStep>::table();
template <>
const RecordTable<HuntData>& RecordSchema<HuntData>::table();
template <>
const RecordTable<SendTarget>& RecordSchema<SendTarget>::table();
template <>
const RecordTable<SendData>& RecordSchema<SendData>::table();

}  // namespace hv::story
