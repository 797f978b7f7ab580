#pragma once

// Achievements are recomputed from the campaign and, when there is one, the
// game being played; the campaign keeps the first time each was earned.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "save/campaign.hpp"
#include "save/game_facts.hpp"

namespace hv::save {

// How much of an achievement is shown before it is earned: name and
// description, only its hint, or nothing.
enum class AchievementKind : std::uint8_t { progress = 0, hinted = 1, secret = 2 };

struct Achievement {
  std::string_view id;  // texts: "ach.<id>.name", ".desc", ".hint"
  AchievementKind kind;
};

// Every achievement, in the order of display and of new ids.
extern const std::array<Achievement, 41> achievement_list;

// Every achievement id the rules grant; without a game only the campaign
// counts.
std::set<std::string> evaluate_achievements(const Campaign& campaign, const GameFacts* game);

// Adds the earned ids the campaign does not hold yet, stamped with the time,
// and gives them back in list order.
std::vector<std::string> add_achievements(Campaign& campaign, const std::set<std::string>& earned,
                                          std::string_view time);

}  // namespace hv::save
