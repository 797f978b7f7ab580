// The steps that belong to the night shift and the watched desktop. Their
// modules bring their rules; until then the row calls them and they answer
// nothing, so the campaign chapters play without them.

#include "engine/world_steps.hpp"

namespace hv::engine {

Lines night_tick(GameState&) { return {}; }
Lines mail_tick(GameState&) { return {}; }
Lines report_tick(GameState&) { return {}; }
Lines desk_watch_tick(GameState&, bool) { return {}; }

}  // namespace hv::engine
