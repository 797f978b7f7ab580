#pragma once

// The end of a chapter: the report shown when it is won or lost, the prompt
// after the end, and which ending choices are open.

#include <string>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

Lines ending_report(GameState& state);
std::string end_stats_lines(const GameState& state);
std::string after_end_prompts(const GameState& state);

// The story's ending choices open now, in document order.
std::vector<const story::Choice*> available_choices(const GameState& state);
bool choice_condition_holds(const GameState& state, const story::Choice& choice);

// "reply: ..." with the open choices, each written "reply " and its id.
std::string reply_prompt(const GameState& state);

}  // namespace hv::engine
