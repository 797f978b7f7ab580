#pragma once

// The interpreter of story steps. For each beat in order: its conditions are
// tested against the state, and when they all hold its effects change the
// state and its lines are appended. `lose` ends the walk at once.

#include <optional>
#include <span>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

Lines run_beats(GameState& state, std::span<const story::Beat> beats);
Lines run_beats(GameState& state, const std::vector<story::Beat>& beats);
Lines run_beats(GameState& state, const std::optional<std::vector<story::Beat>>& beats);

// The presentation of one beat, in the fixed order of its parts.
Lines beat_lines(const story::Beat& beat, const TextTable& table);

// Whether every condition of the beat holds now.
bool beat_conditions_hold(const GameState& state, const story::Beat& beat);

// A thought line: the chapter's thought mark ("▪ " without one), then the text.
OutputLine protagonist_thought(const story::StoryData& story, std::string_view text);

// The reply prompt of the open question, when there is one.
std::optional<std::string> reply_prompt_text(const GameState& state);

}  // namespace hv::engine
