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

// A typed reply folded, then trimmed of white space, punctuation and symbols
// at both ends.
std::string fold_answer(std::string_view text);

// The first open choice whose folded id equals the folded reply.
const story::Choice* find_choice(const std::vector<const story::Choice*>& choices, std::string_view folded_reply);

// Taking a choice: the clock moves past the deadline, its beats run, then the
// chapter finishes or the choice's finale asks for its command.
Lines take_choice(GameState& state, const story::Choice& choice);
Lines finish_chapter(GameState& state, const story::Choice& choice);

// The typed `wait` (typed) or the forced end at the chapter's stop: the
// ending's choices open.
Lines wait_command(GameState& state, bool typed);
// Taking a gateway host: the choices open, or, when SENTINEL never woke and
// the ending has lines for that, the chapter is won at once.
Lines begin_ending(GameState& state);

// The ending choice of that id in the story, if any.
const story::Choice* story_choice(const GameState& state, std::string_view id);

}  // namespace hv::engine
