#pragma once

// Ruri's five abilities: how far each has grown, which are still hidden from
// the player, and the small table the `skills` command prints.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

inline constexpr std::array<std::string_view, 5> skill_ids = {"hidden", "mimic", "vision", "hearing", "echoes"};

struct SkillProgress {
  std::int64_t level = 0;
  std::int64_t maximum = 0;
};

struct SkillRow {
  std::string id;
  std::string name;
  std::string detail;
  std::int64_t level = 0;
  std::int64_t maximum = 0;
  bool locked = false;
};

// The level an earlier chapter left: the mark "skill." + name as a signed
// decimal integer, 0 when absent or not a number.
std::int64_t skill_level(const Marks& marks, std::string_view name);

SkillProgress skill_progress(const GameState& state, std::string_view id);
std::vector<SkillRow> skill_rows(const GameState& state);
Lines skills_command(const GameState& state);

}  // namespace hv::engine
