#pragma once

// The console's saves, with --saves DIR: the game's own autosave pass after
// every line (slot, index, campaign) and, at start, the chapter restored from
// its slot by replay.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/game_state.hpp"
#include "save/autosave.hpp"
#include "save/replay.hpp"

namespace hv::console {

class ConsoleSaves {
 public:
  // Settles the folder as the game does at start: old saves converted,
  // unusable files moved aside, slots and campaign read.
  ConsoleSaves(std::filesystem::path folder, story::Language language);

  // The chapter replayed from its slot; none when the folder holds no slot
  // of it. A slot that names another chapter replays that chapter, as the
  // game would; the slot stays on disk.
  struct Restored {
    Result<save::Replay, story::StoryLoadError> replay;
    std::size_t lines = 0;  // the saved lines fed to it
  };
  std::optional<Restored> restore(const std::string& chapter, const save::GameMaker& make_game) const;

  // The autosave pass after a line.
  void after_line(const engine::GameState& game);

 private:
  save::SaveSession session_;
};

}  // namespace hv::console
