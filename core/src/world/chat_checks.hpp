#pragma once

// The fixed tests a message written in someone else's name goes through: the
// persona's voice, what the listener wants to hear, whether the listener sees
// through the persona, the answer per persona, and the report of a flagged
// attempt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"
#include "engine/story_queries.hpp"

namespace hv::engine {

bool voice_rule_ok(std::string_view text, const story::VoiceRule& rule);

// Some wanted word, diacritics dropped, occurs inside the text; a listener
// who wants nothing in particular is always satisfied.
bool wants_mentioned(std::string_view text, const story::PersonData& listener);

const story::CatchData* find_catch(const std::optional<std::vector<story::CatchData>>& catches,
                                   std::string_view persona, const NameSet& known);

// The persona's line, else the "marina" line, else none.
std::optional<std::string> persona_line(const std::optional<Marks>& lines, std::string_view persona);

// Shown where a persona line is missing.
inline constexpr std::string_view unknown_mark = "?";

// The listener flags the attempt; the second flag is the one that reports.
Lines report_attempt(GameState& state, const story::PersonData& listener);

// The text up to its first blank.
std::string_view first_word(std::string_view text);

// The person ids the player can write as: herself, and those whose way of
// writing she has read.
std::vector<std::string> speakable_people(const GameState& state);

// A person in a chat gives what they can give to the persona X.
Lines grant_by_chat(GameState& state, const story::PersonData& person, std::string_view persona);

}  // namespace hv::engine
