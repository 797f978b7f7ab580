#pragma once

// Restoring a saved game: a fresh game of the saved chapter and language is
// started and fed the saved lines one by one, exactly as if the player typed
// them again. The transcript is what the player saw, typed lines echoed after
// the prompt of their moment, so the restored screen looks as it did.

#include <functional>
#include <string>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"
#include "result.hpp"
#include "save/save_game.hpp"
#include "story/loader.hpp"

namespace hv::save {

struct Replay {
  engine::GameState game;
  engine::Lines transcript;
};

// Makes the fresh game of a chapter, language and starting marks.
using GameMaker = std::function<Result<engine::GameState, story::StoryLoadError>(
    const std::string& chapter, story::Language language, story::Marks marks)>;

// A fresh game of a built-in chapter.
Result<engine::GameState, story::StoryLoadError> built_in_game(const std::string& chapter, story::Language language,
                                                               story::Marks marks);

// Replays the save; fails only when its game cannot be made. `nudges` is the
// player's hints setting. A save from before the lines began at the very
// start (version 1 or lower) skips the prologue of a game that has one.
Result<Replay, story::StoryLoadError> replay_save(const SaveGame& save, bool nudges,
                                                  const GameMaker& make_game = built_in_game);

}  // namespace hv::save
