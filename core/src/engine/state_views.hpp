#pragma once

// Views of a game state for the application: the fingerprint that tells
// whether two games agree (the language switch replays both), the window a
// reference names on the watched desktop, and the small text operations that
// translate a typed line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"
#include "story/translation_map.hpp"

namespace hv::engine {

std::string state_fingerprint(const GameState& state);

// The terminal prompt: the prologue's while in it, else a prompt a beat set,
// else "<user>@<host label>:~$" ("#" for a root protagonist; user "ruri"
// without one, label "?" for an unnamed host). No blank follows.
std::string prompt_text(const GameState& state);

// The current level of one of Ruri's abilities ("hidden", "mimic", "vision",
// "hearing", "echoes"): what this chapter shows of it, never below the level
// inherited from earlier chapters (except "hidden", which is this game's
// switch). 0 when never gained.
std::int64_t current_skill_level(const GameState& state, std::string_view skill);

// The desktop app a reference names: a number counted from 1, else a folded
// name, id or process, else a name prefix. With `open_only`, only open windows.
// The keys ("<host address>/<file name>") of the story's files read in this
// game, in story order.
std::vector<std::string> files_read(const GameState& state);

const story::AppData* find_window(const GameState& state, std::string_view reference, bool open_only);

// The value of the lower-cased word in the map, or the word unchanged.
std::string lookup_lowercase(const story::TranslationMap& map, std::string_view word);

// Some folded name is a prefix of some word.
bool names_match(const std::vector<std::string>& names, const std::vector<std::string>& words);

std::optional<std::string> find_ok_text(const story::TranslationMap& map, std::string_view id);
std::optional<std::string> find_miss_text(const story::TranslationMap& map, std::string_view id);

}  // namespace hv::engine
