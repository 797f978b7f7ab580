#pragma once

// A question put to the player by a story step: a choice among named options,
// or, with `typed`, a free answer checked against accepted answers, refusal
// phrases and a voice rule. The questions hold lists of steps, so the step
// itself is only declared here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/schema.hpp"
#include "story/voice_rule.hpp"

namespace hv::story {

struct Beat;

struct AskChoice {
  std::string id;
  std::vector<Beat> beats;
  bool operator==(const AskChoice&) const = default;
};

struct TypedAsk {
  std::optional<std::string> echo;
  std::optional<std::vector<std::string>> deny;
  std::optional<std::vector<Beat>> deny_beats;
  std::optional<std::vector<std::string>> answers;
  std::optional<std::vector<Beat>> wrong_answer;
  std::optional<VoiceRule> voice;
  std::optional<std::vector<Beat>> wrong_voice;
  std::vector<Beat> right;
  std::optional<std::string> from;
  std::optional<std::string> recall;
  bool operator==(const TypedAsk&) const = default;
};

struct AskData {
  std::string id;
  std::vector<AskChoice> choices;
  std::optional<std::int64_t> expires_in;
  std::optional<std::vector<Beat>> timeout;
  std::optional<TypedAsk> typed;
  bool operator==(const AskData&) const = default;
};

template <>
const RecordTable<AskChoice>& RecordSchema<AskChoice>::table();
template <>
const RecordTable<TypedAsk>& RecordSchema<TypedAsk>::table();
template <>
const RecordTable<AskData>& RecordSchema<AskData>::table();

}  // namespace hv::story
