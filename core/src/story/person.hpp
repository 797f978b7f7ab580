#pragma once

// A person of the chapter and the records of the chat impersonation: what the
// person asked answers in each outcome, the cases in which they see through a
// borrowed name, and the proof they demand once they doubt.

#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"
#include "story/voice_rule.hpp"

namespace hv::story {

// Both maps go from persona id to the answer for that persona.
struct TargetLines {
  std::string no_persona;
  std::string bad_style;
  std::string already;
  std::string report;
  Marks success;
  std::optional<Marks> off_topic;
  bool operator==(const TargetLines&) const = default;
};

struct CatchData {
  std::string persona;
  std::optional<std::vector<std::string>> if_knows;
  std::vector<Beat> beats;
  bool operator==(const CatchData&) const = default;
};

struct DoubtData {
  std::string when;
  std::string persona;
  std::vector<Beat> beats;
  bool operator==(const DoubtData&) const = default;
};

struct PersonData {
  std::string id;
  std::string name;
  std::string handle;
  std::optional<std::string> style;
  std::optional<std::string> pitch;
  std::optional<std::string> stiff;
  std::optional<bool> risky;
  std::optional<VoiceRule> voice;
  std::optional<std::string> grants;
  std::optional<std::vector<std::string>> trusts;
  std::optional<TargetLines> lines;
  std::optional<std::vector<std::string>> wants;
  std::optional<bool> own;
  std::optional<std::vector<Beat>> as_self;
  std::optional<std::vector<Beat>> on_grant;
  std::optional<std::vector<CatchData>> catches;
  std::optional<DoubtData> doubt;
  bool operator==(const PersonData&) const = default;
};

template <>
const RecordTable<TargetLines>& RecordSchema<TargetLines>::table();
template <>
const RecordTable<CatchData>& RecordSchema<CatchData>::table();
template <>
const RecordTable<DoubtData>& RecordSchema<DoubtData>::table();
template <>
const RecordTable<PersonData>& RecordSchema<PersonData>::table();

}  // namespace hv::story
