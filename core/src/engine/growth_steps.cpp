// What Ruri is becoming: her consciousness level, her abilities, and the
// moment a disguised deadline is corrected. Each compares with how things
// stood before the command.

#include "engine/beat_runner.hpp"
#include "engine/clock_text.hpp"
#include "engine/skills_view.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"

namespace hv::engine {

Lines stage_tick(GameState& state, std::int64_t before) {
  if (state.phase != Phase::playing) return {};
  const std::int64_t now = stage_level(state);
  const auto& story = *state.story;
  Lines out;
  if (now > before) {
    out.push_back(HapticLine{HapticKind::light});
    out.push_back(emit_line(state, key::stage_up, LineStyle::hl, {std::to_string(now)}));
    const auto at = static_cast<std::size_t>(now);
    if (at < story.stage_messages.size() && !story.stage_messages[at].empty()) {
      out.push_back(TextLine{"› " + story.stage_messages[at], LineStyle::ruri});
    }
  } else if (now < before) {
    out.push_back(emit_line(state, key::stage_down, LineStyle::err, {std::to_string(now)}));
    // Like an empty stage message, an empty line for the fall says nothing.
    if (!story.stage_down.empty()) out.push_back(TextLine{"› " + story.stage_down, LineStyle::ruri});
  }
  return out;
}

SkillLevels skills_snapshot(const GameState& state) {
  SkillLevels levels;
  for (const auto id : skill_ids) levels.emplace(std::string(id), skill_progress(state, id).level);
  return levels;
}

Lines skill_tick(GameState& state, const SkillLevels& before) {
  Lines out;
  if (state.phase != Phase::playing) return out;
  for (const auto id : skill_ids) {
    // The desktop step reports the vision level itself.
    if (id == "vision") continue;
    const auto [level, maximum] = skill_progress(state, id);
    auto was = before.find(id);
    if (level <= (was == before.end() ? 0 : was->second)) continue;
    const std::string stem = std::string(key::skill_prefix) + std::string(id);
    out.push_back(HapticLine{HapticKind::light});
    out.push_back(emit_line(state, key::skill_up, LineStyle::hl,
                            {emit_text(state, stem + ".name"), std::to_string(level), std::to_string(maximum)}));
    out.push_back(TextLine{"  " + emit_text(state, stem + ".desc"), LineStyle::sys});
  }
  return out;
}

Lines mask_reveal_tick(GameState& state) {
  Lines out{GlitchLine{0.3}, emit_line(state, key::mask_reveal, LineStyle::hl, {remaining_text(state)})};
  if (const auto& mask = state.story->deadline_mask) append(out, run_beats(state, mask->reveal));
  return out;
}

}  // namespace hv::engine
