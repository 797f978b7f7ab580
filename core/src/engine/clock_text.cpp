/*
 * Turns game minutes into the texts for the clock, the deadline and the time left. Deadlines come
 * from effective_deadline, and negative minutes are raised to 0 before they are formatted.
 * remaining_text lets the mask speak first, then picks the after, remaining or past text from the
 * phase, the story and the minutes left.
 */
#include "engine/clock_text.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "world/host_files.hpp"

namespace hv::engine {
namespace {

// Expects n of at least 0; longer numbers pass whole, so 125 stays "125".
std::string two_digits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::int64_t minutes_left(const GameState& state) {
  return saturating_add(effective_deadline(state), -state.clock);
}

}  // namespace

std::string clock_hhmm(std::int64_t minutes) {
  const std::int64_t m = std::max<std::int64_t>(minutes, 0);
  // Hours are not wrapped: 1505 gives "25:05".
  return two_digits(m / 60) + ":" + two_digits(m % 60);
}

std::string deadline_text(const GameState& state) {
  const std::int64_t m = std::max<std::int64_t>(effective_deadline(state), 0);
  if (state.language == Language::pt_br) return clock_hhmm(m);
  // Noon and midnight both leave 0, shown as 12: 750 gives "12:30" and 810 gives "1:30".
  const std::int64_t hour = (m / 60) % 12;
  return std::to_string(hour == 0 ? 12 : hour) + ":" + two_digits(m % 60);
}

std::string night_day_name(const GameState& state, std::int64_t time) {
  const std::int64_t t = std::max<std::int64_t>(time, 0);
  // 1480 gives the second day's name and "00:40"; any later time keeps that name while the hours
  // wrap.
  return emit_text(state, t >= 1440 ? key::night_day_1 : key::night_day_0) + " " + clock_hhmm(t % 1440);
}

std::string clock_status(const GameState& state) {
  if (has_networks(*state.story)) return night_day_name(state, world::network_clock(state, state.current_host));
  return emit_text(state, key::clock, {clock_hhmm(std::min<std::int64_t>(state.clock, 1439))});
}

std::optional<std::string> deadline_mask_text(const GameState& state) {
  const auto& mask = state.story->deadline_mask;
  if (!mask || state.phase != Phase::playing || state.clock >= effective_deadline(state)) return std::nullopt;
  const auto known = known_names(state);
  for (const auto& name : mask->until) {
    // One known name from the list is enough to lift the mask.
    if (known.count(name)) return std::nullopt;
  }
  return mask->text;
}

std::string remaining_text(const GameState& state) {
  if (auto mask = deadline_mask_text(state)) return *mask;
  const auto& story = *state.story;
  const std::int64_t left = minutes_left(state);
  const bool won = state.phase == Phase::won;
  // Exactly on the deadline counts as after only once won; unwon, 0 minutes left falls through to
  // the past texts.
  if (story.stop_at && (state.clock > effective_deadline(state) || (left <= 0 && won))) {
    return emit_text(state, key::remaining_after);
  }
  if ((!won && left > 0) || (won && !has_networks(story))) {
    // A won chapter without networks can get here past its deadline, and then shows 0 and 00.
    const std::int64_t m = std::max<std::int64_t>(left, 0);
    const std::string hours = std::to_string(m / 60);
    const std::string minutes = two_digits(m % 60);
    if (story.deadline_name) return emit_text(state, key::remaining_named, {*story.deadline_name, hours, minutes});
    return emit_text(state, key::remaining, {hours, minutes});
  }
  if (story.deadline_past) return *story.deadline_past;
  return emit_text(state, key::remaining_past);
}

}  // namespace hv::engine
