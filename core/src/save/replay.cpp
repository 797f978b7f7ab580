/*
 * Rebuilds a game by making a fresh one and submitting the saved lines in order, collecting the
 * output as it goes. The state is settled first, with phase, hint limit and nudges set before the
 * chapter starts, because the opening and every later answer are produced from it.
 */
#include "save/replay.hpp"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>

#include "engine/chapter_start.hpp"
#include "engine/state_views.hpp"

namespace hv::save {
namespace {

// The whole text as a signed decimal integer that fits in 64 bits ("3",
// "+3", "-1"); anything else, "unlimited" included, is no number.
std::optional<std::int64_t> hint_budget(const std::optional<std::string>& hints) {
  if (!hints || hints->empty()) return std::nullopt;
  std::string_view text = *hints;
  // from_chars takes a minus sign only; a plus is ours to drop, once.
  if (text.front() == '+') {
    text.remove_prefix(1);
    // Without this test "+-3" would pass, since from_chars accepts the minus left after the plus.
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must also reach the end of the text: "3x" yields 3 but stops early, so it is refused.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

Result<engine::GameState, story::StoryLoadError> built_in_game(const std::string& chapter, story::Language language,
                                                               story::Marks marks) {
  return engine::new_game_state(chapter, language, std::move(marks));
}

Result<Replay, story::StoryLoadError> replay_save(const SaveGame& save, bool nudges, const GameMaker& make_game) {
  auto made = make_game(save.chapter, save.language, save.marks.value_or(story::Marks{}));
  if (!made) return failure(made.error());
  Replay replay{std::move(made.value()), {}};
  engine::GameState& game = replay.game;
  // Old saves hold no lines for the prologue, so their first command must meet a game already in
  // play.
  if (save.version <= 1 && game.phase == engine::Phase::prologue) {
    game.prologue_kept = false;
    game.phase = engine::Phase::playing;
  }
  game.hint_limit = hint_budget(save.hints);
  game.nudges_on = nudges;
  replay.transcript = engine::start_chapter(game);
  for (const auto& line : save.commands) {
    // The prompt is read before the line is submitted, because the command may change the state it
    // is drawn from.
    replay.transcript.push_back(engine::text_line(engine::prompt_text(game) + " " + line, engine::LineStyle::typed));
    auto answer = engine::submit_line(game, line);
    replay.transcript.insert(replay.transcript.end(), std::make_move_iterator(answer.begin()),
                             std::make_move_iterator(answer.end()));
  }
  return replay;
}

}  // namespace hv::save
