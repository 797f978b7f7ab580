#pragma once

// What a won chapter leaves in the campaign, and the marks a new game of a
// chapter starts with.

#include <string_view>

#include "save/campaign.hpp"
#include "save/chapter_list.hpp"
#include "save/game_facts.hpp"

namespace hv::save {

// Records a won game in the campaign: its result, the ending it reached, the
// ending save and, for the ending "apagar", the legacy. True when the game is
// won and the campaign was changed.
bool record_legacy(Campaign& campaign, const GameFacts& game, std::string_view time);

// The marks a new game of the chapter starts with: its predecessor's result,
// the legacy for the first chapter, a few values of the main campaign under
// "base." for the first night-shift chapter.
TextMap inherited_marks(const Campaign& campaign, std::string_view id, const ChapterList& chapters);

}  // namespace hv::save
