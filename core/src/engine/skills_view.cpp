/*
 * Works out how far each ability has grown and prints the result as a table. `skills_command`
 * draws the rows that `skill_rows` builds, and those take level and maximum from `skill_progress`.
 * A level is what earlier chapters left or what this game shows, whichever is higher, but "hidden"
 * follows this game's switch alone and "hearing" the inherited level alone. Nothing here changes
 * the state.
 */
#include "engine/skills_view.hpp"

#include <algorithm>
#include <set>

#include "engine/executor.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "json/utf8.hpp"

namespace hv::engine {
namespace {

// The distinct writing styles of the chapter's people, and how many of them
// the player knows.
std::pair<std::int64_t, std::int64_t> styles(const GameState& state) {
  // A set, so a style shared by two people counts once: people with styles a, a and b, where only
  // b is known, give 1 of 2.
  std::set<std::string> all;
  for (const auto& person : state.story->people) {
    if (person.style) all.insert(*person.style);
  }
  const auto known = known_names(state);
  const auto held = std::count_if(all.begin(), all.end(), [&](const auto& name) { return known.count(name) > 0; });
  return {static_cast<std::int64_t>(held), static_cast<std::int64_t>(all.size())};
}

// True for abilities shown by name even at level 0. "hearing" gets false, so it stays locked until
// a level is inherited.
bool never_locked(const GameState& state, std::string_view id) {
  if (id == "hidden" || id == "mimic") return true;
  if (id == "vision") return chapter_desktop(*state.story) != nullptr;
  if (id == "echoes") return state.story->echoes.has_value();
  return false;
}

// A count of zero or less gives an empty string, so a level above its maximum draws no empty
// squares instead of failing.
std::string repeated(std::string_view piece, std::int64_t count) {
  std::string out;
  for (std::int64_t i = 0; i < count; ++i) out += piece;
  return out;
}

// The name cut or filled with blanks to exactly `width` characters.
std::string fitted(std::string_view text, std::size_t width) {
  // Counted in characters, not bytes, so names outside ASCII are never cut inside a character.
  const auto points = code_points(text);
  std::string out;
  for (std::size_t i = 0; i < std::min(width, points.size()); ++i) json::append_utf8(out, static_cast<unsigned>(points[i]));
  return out + std::string(width > points.size() ? width - points.size() : 0, ' ');
}

}  // namespace

std::int64_t skill_level(const Marks& marks, std::string_view name) {
  return mark_number(marks, "skill." + std::string(name));
}

SkillProgress skill_progress(const GameState& state, std::string_view id) {
  const std::int64_t inherited = skill_level(state.start_marks, id);
  if (id == "hidden") return {state.hidden_skill ? 1 : 0, 1};
  if (id == "mimic") {
    const auto [held, all] = styles(state);
    // The maximum is at least 1 and never below the level: an inherited 4 with 2 of 3 styles known
    // shows as 4/4.
    return {std::max(inherited, held), std::max({std::int64_t{1}, inherited, all})};
  }
  if (id == "vision") {
    // `state.desktop` must be tested before its vision is read; without it, or without a chapter
    // desktop, the inherited level stands alone.
    const bool desk = chapter_desktop(*state.story) && state.desktop;
    return {std::max(inherited, desk ? state.desktop->vision : 0), 3};
  }
  if (id == "echoes") return {std::max(inherited, static_cast<std::int64_t>(carried_echoes(state).size())), 6};
  return {inherited, 1};
}

std::vector<SkillRow> skill_rows(const GameState& state) {
  std::vector<SkillRow> rows;
  for (const auto id : skill_ids) {
    const auto [level, maximum] = skill_progress(state, id);
    SkillRow row{std::string(id), {}, {}, level, maximum, level == 0 && !never_locked(state, id)};
    const std::string stem = std::string(key::skill_prefix) + std::string(id);
    row.name = row.locked ? emit_text(state, key::skill_locked) : emit_text(state, stem + ".name");
    row.detail = row.locked ? emit_text(state, key::skill_locked_detail) : emit_text(state, stem + ".desc");
    rows.push_back(std::move(row));
  }
  return rows;
}

Lines skills_command(const GameState& state) {
  Lines out{emit_line(state, key::skill_title, LineStyle::sys)};
  const auto rows = skill_rows(state);
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, code_points(row.name).size());
  // Two blanks after the longest name, so all bars start in the same column.
  width += 2;
  for (const auto& row : rows) {
    const std::string bar = repeated("■", row.level) + repeated("□", row.maximum - row.level);
    std::string line = "  " + fitted(row.name, width) + bar + "  ";
    // A locked row has level 0, so it shows only empty squares, with no numbers and no detail
    // line.
    if (row.locked) {
      out.push_back(TextLine{std::move(line), LineStyle::sys});
      continue;
    }
    line += std::to_string(row.level) + "/" + std::to_string(row.maximum);
    out.push_back(TextLine{std::move(line), LineStyle::plain});
    out.push_back(TextLine{"    " + row.detail, LineStyle::sys});
  }
  return out;
}

CommandReply skills_arm(CommandContext& ctx) { return {skills_command(ctx.state), false}; }

}  // namespace hv::engine
