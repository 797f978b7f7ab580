/*
 * Carries marks from one chapter to another. record_legacy copies a won game into the campaign,
 * and inherited_marks later picks from it the marks a chapter starts with: an earlier chapter's
 * result, a night-shift base or the stored legacy. An empty map means that nothing is handed on.
 */
#include "save/chapter_legacy.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace hv::save {
namespace {

constexpr std::string_view recorded_skills[] = {"hidden", "mimic", "vision", "hearing", "echoes"};
constexpr std::string_view night_shift_base_marks[] = {"final", "sentinel", "furtiva", "nome"};
constexpr std::string_view legacy_ending = "apagar";

TextMap result_marks(const GameFacts& game) {
  TextMap marks = game.marks;
  for (std::string_view skill : recorded_skills) {
    auto level = game.skill_levels.find(std::string(skill));
    // Level 2 of "echoes" becomes the mark "skill.echoes" with the value "2"; level 0 adds no
    // mark.
    if (level != game.skill_levels.end() && level->second >= 1) {
      marks.insert_or_assign(fmt::format("skill.{}", skill), std::to_string(level->second));
    }
  }
  return marks;
}

TextMap legacy_of(const TextMap& marks) {
  TextMap legacy{{"legado", "sim"}};
  for (const auto& [name, value] : marks) {
    // Dropping the inherited names keeps the prefix from piling up: "nome" becomes "legado.nome",
    // which would otherwise turn into "legado.legado.nome" the next time.
    if (name == "final" || name.starts_with("legado")) continue;
    legacy.emplace("legado." + name, value);
  }
  return legacy;
}

TextMap result_marks_of(const Campaign& campaign, std::string_view id) {
  auto it = campaign.completed.find(std::string(id));
  return it == campaign.completed.end() ? TextMap{} : it->second.marks;
}

TextMap night_shift_base(const Campaign& campaign, const ChapterList& chapters) {
  TextMap marks;
  // Searches from the end, so the last won main chapter in list order counts, whatever time it was
  // won.
  auto last_won_main = std::find_if(chapters.rbegin(), chapters.rend(), [&](const ChapterEntry& e) {
    return !e.side && !e.night_shift && campaign.completed.contains(e.id);
  });
  if (last_won_main != chapters.rend()) {
    const TextMap& won = campaign.completed.at(last_won_main->id).marks;
    for (std::string_view name : night_shift_base_marks) {
      auto value = won.find(std::string(name));
      if (value != won.end()) marks.emplace(fmt::format("base.{}", name), value->second);
    }
    if (marks.contains("base.final")) return marks;
  }
  // Without a final mark the first ending in byte order stands in: of "fugir" and "expor" it is
  // "expor".
  if (!campaign.endings.empty()) marks.emplace("base.final", *campaign.endings.begin());
  return marks;
}

}  // namespace

bool record_legacy(Campaign& campaign, const GameFacts& game, std::string_view time) {
  if (game.phase != GamePhase::won) return false;
  campaign.completed.insert_or_assign(game.chapter(), ChapterResult{result_marks(game), std::string(time)});
  auto final = game.marks.find("final");
  if (final == game.marks.end() || game.night_shift) return true;
  campaign.endings.insert(final->second);
  // A game that yields no checkpoint save leaves the earlier ending save in place.
  if (auto save = checkpoint_save(game)) campaign.ending_save = std::move(save);
  if (final->second == legacy_ending) campaign.legacy = legacy_of(game.marks);
  return true;
}

TextMap inherited_marks(const Campaign& campaign, std::string_view id, const ChapterList& chapters) {
  const ChapterEntry* entry = find_chapter(chapters, id);
  if (!entry) return {};
  if (entry->side) {
    auto before = std::find_if(chapters.begin(), chapters.end(), [&](const ChapterEntry& e) { return e.next == id; });
    return before == chapters.end() ? TextMap{} : result_marks_of(campaign, before->id);
  }
  if (entry == &chapters.front()) return campaign.legacy.value_or(TextMap{});
  // The first chapter has returned above, so entry - 1 stays inside the list.
  const ChapterEntry& before = *(entry - 1);
  if (entry->night_shift && !before.night_shift) return night_shift_base(campaign, chapters);
  return result_marks_of(campaign, before.id);
}

}  // namespace hv::save
