/*
 * Composes what is shown once a chapter is won or lost, the prompt after it, and the list of open
 * ending choices. ending_report has one layout for stories with networks and another for the rest,
 * and both finish with the hints and closing lines. The phase must be set before these are called,
 * because it selects the wording. Choices are tested against the player's marks and known names.
 */
#include "engine/ending.hpp"

#include <algorithm>

#include "engine/clock_text.hpp"
#include "engine/saved_game.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

std::int64_t owned_hosts(const GameState& state) {
  return std::count_if(state.hosts.begin(), state.hosts.end(), [](const auto& entry) { return entry.second.owned; });
}

std::string hints_line(const GameState& state) {
  if (state.hint_limit) {
    // With a limit, a negative count is shown as 0.
    return emit_text(state, key::end_hints,
                     {std::to_string(std::max<std::int64_t>(state.hints_used, 0)), std::to_string(*state.hint_limit)});
  }
  return emit_text(state, key::end_hints_free, {std::to_string(state.hints_used)});
}

// A lost chapter without a checkpoint falls through to the last branch, as does a phase that is
// neither lost nor won.
void closing_lines(const GameState& state, Lines& out) {
  if (state.phase == Phase::lost && state.checkpoint) {
    out.push_back(emit_line(state, key::end_again_checkpoint, LineStyle::sys, {state.checkpoint->name}));
  } else if (state.phase == Phase::won) {
    if (state.story->next) out.push_back(emit_line(state, key::end_next, LineStyle::ok));
    out.push_back(emit_line(state, key::end_again_won, LineStyle::sys));
  } else {
    out.push_back(emit_line(state, key::end_again_lost, LineStyle::sys));
  }
}

// The first match wins: purges outrank the start mark, which outranks a sighting. With a
// purge_count of 2 the purged line is returned even if sentinel_seen is set.
std::string sentinel_line(const GameState& state) {
  if (state.purge_count > 0) {
    const std::string n = std::to_string(state.purge_count);
    return text_count(*state.text, key::end_sentinel_purged, state.purge_count, {n});
  }
  auto along = state.start_marks.find("sentinel");
  if (along != state.start_marks.end() && along->second == "junto") return emit_text(state, key::end_sentinel_along);
  if (state.sentinel_seen) return emit_text(state, key::end_sentinel_seen);
  return emit_text(state, key::end_sentinel_never);
}

// A single excluded mark with the same value fails the test. An absent mark or another value does
// not: excluding a=1 lets a=2 pass.
bool not_marks_hold(const Marks& marks, const std::optional<Marks>& excluded) {
  if (!excluded) return true;
  return std::none_of(excluded->begin(), excluded->end(), [&](const auto& entry) {
    auto it = marks.find(entry.first);
    return it != marks.end() && it->second == entry.second;
  });
}

// All parts must hold together, and a condition without a knows list asks for no names.
bool condition_holds(const GameState& state, const NameSet& known, const story::ChoiceCondition& condition) {
  if (!marks_match(state.marks, condition.marks)) return false;
  if (!not_marks_hold(state.marks, condition.not_marks)) return false;
  if (condition.knows) {
    for (const auto& name : *condition.knows) {
      if (!known.count(name)) return false;
    }
  }
  return marks_at_least(state.marks, condition.at_least);
}

}  // namespace

std::string end_stats_lines(const GameState& state) {
  const auto memories = static_cast<std::int64_t>(state.memories.size());
  const auto fragments = owned_hosts(state);
  return emit_text(state, key::end_stats,
                   {remaining_text(state),
                    text_count(*state.text, key::end_memories, memories, {std::to_string(memories)}),
                    text_count(*state.text, key::end_fragments, fragments, {std::to_string(fragments)})});
}

Lines ending_report(GameState& state) {
  Lines out;
  out.push_back(PauseLine{0.8});
  out.push_back(emit_line(state, key::end_report, LineStyle::sys));
  if (has_networks(*state.story)) {
    out.push_back(TextLine{emit_text(state, key::end_web_stats,
                                     {clock_status(state), std::to_string(state.report_events.size()),
                                      std::to_string(state.inconsistency), std::to_string(state.words.size())}),
                           LineStyle::plain});
    const std::int64_t purges = mark_number(state.marks, "purges");
    out.push_back(TextLine{purges > 0 ? text_count(*state.text, key::end_web_purged, purges, {std::to_string(purges)})
                                      : emit_text(state, key::end_web_no_purge),
                           LineStyle::plain});
  } else {
    std::string stats = end_stats_lines(state);
    // The copy is stored in the state before the text is moved into the output; swapping these two
    // lines would store a moved-from string.
    state.pending_stats = stats;
    out.push_back(TextLine{std::move(stats), LineStyle::plain});
    out.push_back(TextLine{sentinel_line(state), LineStyle::plain});
    if (state.phase == Phase::won && state.persona) {
      out.push_back(TextLine{emit_text(state, std::string(key::end_path_prefix) + *state.persona), LineStyle::plain});
    }
  }
  out.push_back(TextLine{hints_line(state), LineStyle::plain});
  closing_lines(state, out);
  return out;
}

// The order of the tests sets the priority: a won chapter with both credits and a next chapter
// gets the credits prompt.
std::string after_end_prompts(const GameState& state) {
  if (state.phase == Phase::lost && state.checkpoint) return emit_text(state, key::end_retry, {state.checkpoint->name});
  if (state.phase == Phase::won && state.story->ending.credits.value_or(false)) {
    return emit_text(state, ending_save(state) ? key::end_credits_ending : key::end_credits);
  }
  if (state.phase == Phase::won && state.story->next) return emit_text(state, key::end_restart_next);
  return emit_text(state, key::end_restart);
}

// The conditions are alternatives, so one that holds opens the choice. A choice without a list is
// open, but an empty list keeps it closed, since any_of over nothing is false.
bool choice_condition_holds(const GameState& state, const story::Choice& choice) {
  if (!choice.when) return true;
  const auto known = known_names(state);
  return std::any_of(choice.when->begin(), choice.when->end(),
                     [&](const auto& condition) { return condition_holds(state, known, condition); });
}

// The pointers lead into the story's own list, so they are valid just as long as the story data
// stays in place.
std::vector<const story::Choice*> available_choices(const GameState& state) {
  std::vector<const story::Choice*> out;
  for (const auto& choice : state.story->ending.choices) {
    if (choice_condition_holds(state, choice)) out.push_back(&choice);
  }
  return out;
}

// Open choices with the ids stay and go are joined as "reply stay  ·  reply go"; with none open
// the text gets an empty argument.
std::string reply_prompt(const GameState& state) {
  std::string ids;
  for (const auto* choice : available_choices(state)) {
    if (!ids.empty()) ids += "  ·  ";
    ids += "reply " + choice->id;
  }
  return emit_text(state, key::reply_prompt, {ids});
}

}  // namespace hv::engine
