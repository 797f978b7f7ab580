#pragma once

// The world moving on its own after a command: timed story entries and the
// sweep, SENTINEL's attention and purge, the hunter, questions that expire,
// loose threads, fading panels, the deadline, and the reports of what Ruri
// has become. Each step reads the state (and what the turn knew before the
// command) and returns its lines; none runs unless the chapter is being
// played. The two rows below fix the order in which a turn calls them.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// Ability id to level.
using SkillLevels = std::map<std::string, std::int64_t, std::less<>>;

// How things stood before the command, and what the command was.
struct TurnFacts {
  std::int64_t stage_before = 0;
  SkillLevels skills_before;
  bool mask_before = false;
  // The watched desktop looks at the player unless the command worked its
  // windows.
  bool watch = true;
};

using WorldStep = Lines (*)(GameState&, const TurnFacts&);

struct NamedStep {
  std::string_view name;
  WorldStep run;
};

// The steps after a command, in order; the nudge, the checkpoint clock and
// then deadline_tick follow them.
std::span<const NamedStep> command_turn_steps();
// The steps after `hint`, in order, deadline_tick last.
std::span<const NamedStep> hint_turn_steps();
Lines run_world_steps(GameState& state, const TurnFacts& facts, std::span<const NamedStep> steps);

// The facts of a turn taken before its command runs.
TurnFacts turn_facts_before(const GameState& state, std::string_view command_word);
// The level of every ability now.
SkillLevels skills_snapshot(const GameState& state);

Lines timeline_tick(GameState& state);
Lines ask_timeout_tick(GameState& state);
Lines thread_lost_tick(GameState& state);
Lines fade_tick(GameState& state);
Lines deadline_tick(GameState& state);
Lines purge_tick(GameState& state);
Lines hunt_tick(GameState& state);
Lines stage_tick(GameState& state, std::int64_t before);
Lines skill_tick(GameState& state, const SkillLevels& before);
Lines mask_reveal_tick(GameState& state);

// The host is a story node whose `monitored` is set.
bool host_monitored(const GameState& state, std::string_view key);

// The steps of the night shift and the watched desktop. They belong to those
// modules; until the chapters that have them are played here, they answer
// nothing.
Lines night_tick(GameState& state);
Lines mail_tick(GameState& state);
Lines report_tick(GameState& state);
Lines desk_watch_tick(GameState& state, bool watch);

// "you were pushed back to ...": the player moved to the start host.
Lines pushed_back(GameState& state);

}  // namespace hv::engine
