/*
 * Runs the fixed sequences of world changes that follow a player's turn. The caller takes a
 * snapshot with turn_facts_before, lets the command change the state, then hands both to
 * run_world_steps with one of the two step tables. The steps share one mutable GameState, so each
 * sees what earlier ones did, and their lines come out in table order.
 */
#include "engine/world_steps.hpp"

#include "engine/clock_text.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {
namespace {

// Command words that work the desktop's windows; turn_facts_before clears watch for them.
constexpr std::string_view window_words[] = {"open", "type", "focus", "close", "click"};

// True on the turn where the deadline mask goes from present to absent while the phase is still
// playing. It reads the state when its step runs, so a mask lifted by an earlier step counts too.
bool mask_just_lifted(const GameState& state, const TurnFacts& facts) {
  return facts.mask_before && state.phase == Phase::playing && !deadline_mask_text(state);
}

// The order in which the world moves after a command. Every step keeps to
// itself whether it has anything to do.
constexpr NamedStep command_steps[] = {
    {"night", [](GameState& s, const TurnFacts&) { return night_tick(s); }},
    {"mail", [](GameState& s, const TurnFacts&) { return mail_tick(s); }},
    {"report", [](GameState& s, const TurnFacts&) { return report_tick(s); }},
    {"purge", [](GameState& s, const TurnFacts&) { return purge_tick(s); }},
    {"ask timeout", [](GameState& s, const TurnFacts&) { return ask_timeout_tick(s); }},
    {"thread lost", [](GameState& s, const TurnFacts&) { return thread_lost_tick(s); }},
    {"timeline", [](GameState& s, const TurnFacts&) { return timeline_tick(s); }},
    {"hunt", [](GameState& s, const TurnFacts&) { return hunt_tick(s); }},
    {"fade", [](GameState& s, const TurnFacts&) { return fade_tick(s); }},
    {"desk watch", [](GameState& s, const TurnFacts& f) { return desk_watch_tick(s, f.watch); }},
    {"mask reveal",
     [](GameState& s, const TurnFacts& f) { return mask_just_lifted(s, f) ? mask_reveal_tick(s) : Lines{}; }},
    {"stage", [](GameState& s, const TurnFacts& f) { return stage_tick(s, f.stage_before); }},
    {"skill", [](GameState& s, const TurnFacts& f) { return skill_tick(s, f.skills_before); }},
};

// Thinking lets the clock-driven people move, and nothing else.
constexpr NamedStep hint_steps[] = {
    {"timeline", [](GameState& s, const TurnFacts&) { return timeline_tick(s); }},
    {"hunt", [](GameState& s, const TurnFacts&) { return hunt_tick(s); }},
    {"desk watch", [](GameState& s, const TurnFacts&) { return desk_watch_tick(s, true); }},
    {"deadline", [](GameState& s, const TurnFacts&) { return deadline_tick(s); }},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const NamedStep> command_turn_steps() { return command_steps; }
std::span<const NamedStep> hint_turn_steps() { return hint_steps; }

// Reordering the steps changes results as well as text, since a later step works on the state the
// earlier ones left.
Lines run_world_steps(GameState& state, const TurnFacts& facts, std::span<const NamedStep> steps) {
  Lines out;
  for (const auto& step : steps) append(out, step.run(state, facts));
  return out;
}

// Must run before the command: the stage, skill and mask steps compare these values with the state
// afterwards, and a late snapshot would hide what the command itself changed.
TurnFacts turn_facts_before(const GameState& state, std::string_view command_word) {
  TurnFacts facts;
  facts.stage_before = stage_level(state);
  facts.skills_before = skills_snapshot(state);
  facts.mask_before = deadline_mask_text(state).has_value();
  facts.watch = !is_one_of(window_words, command_word);
  return facts;
}

}  // namespace hv::engine
