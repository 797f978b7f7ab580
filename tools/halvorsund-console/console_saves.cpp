#include "console_saves.hpp"

#include <ctime>
#include <iostream>

#include "save/chapter_list.hpp"
#include "save/engine_facts.hpp"
#include "save/saves_at_start.hpp"

namespace hv::console {
namespace {

// Diagnostics keep their place among the game's lines.
void log_line(std::string_view line) {
  std::cout.flush();
  std::cerr << line << '\n';
}

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

ConsoleSaves::ConsoleSaves(std::filesystem::path folder, story::Language language)
    : session_(save::load_saves(folder, now(), save::load_chapter_entries(language), log_line).session) {}

std::optional<ConsoleSaves::Restored> ConsoleSaves::restore(const std::string& chapter,
                                                            const save::GameMaker& make_game) const {
  const auto slot = session_.slots.find(chapter);
  if (slot == session_.slots.end()) return std::nullopt;
  // The console plays with the game's default hints setting: nudges on.
  return Restored{save::replay_save(slot->second, true, make_game), slot->second.commands.size()};
}

void ConsoleSaves::after_line(const engine::GameState& game) {
  // A failed write is already on standard error through the log.
  (void)save::autosave(session_, save::game_facts(game), now(), log_line);
}

}  // namespace hv::console
