// The steps that follow the clock: the timeline and the sweep, questions that
// expire, loose threads that are lost, fading panels and the deadline.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/chapter_outcome.hpp"
#include "engine/ending.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"

namespace hv::engine {
namespace {

bool playing(const GameState& state) { return state.phase == Phase::playing; }

// Fires the due entries in document order. timeline_fired holds their indexes, so each entry is
// consumed at most once.
Lines timed_entries(GameState& state) {
  Lines out;
  const auto& timeline = state.story->timeline;
  if (!timeline) return out;
  for (std::size_t i = 0; i < timeline->size(); ++i) {
    const auto& entry = (*timeline)[i];
    if (entry.at > state.clock || state.timeline_fired.count(i)) continue;
    // Consumed before its marks are tested: an entry whose marks fail on
    // its first due turn never fires.
    state.timeline_fired.insert(i);
    if (marks_match(state.marks, entry.if_marks)) append(out, run_beats(state, entry.beats));
    // Beats can end the chapter; the due entries after this one then stay unconsumed.
    if (!playing(state)) break;
  }
  return out;
}

// Returns whether the sweep is running, starting it when its trigger is met. Without a trigger it
// counts from the story's opening clock, so places may already be due on the first call; with one
// it counts from the clock at which the trigger name is first seen as known. The exit host is
// revealed and the start beats run only on that starting call.
bool sweep_started(GameState& state, const story::SweepData& sweep, Lines& out) {
  if (state.sweep_start) return true;
  if (sweep.trigger.empty()) {
    state.sweep_start = state.story->clock_start;
  } else if (known_names(state).count(sweep.trigger)) {
    state.sweep_start = state.clock;
  } else {
    return false;
  }
  if (auto it = state.hosts.find(sweep.exit); it != state.hosts.end()) it->second.discovered = true;
  append(out, run_beats(state, sweep.start));
  return true;
}

// One place of the sweep's order erased; false when the sweep caught Ruri and
// the chapter is lost.
bool sweep_place(GameState& state, const story::SweepData& sweep, const std::string& place, Lines& out) {
  // Recorded before any beats run, because the size of swept is the position in the order that
  // sweep_step continues from.
  state.swept.push_back(place);
  if (auto it = state.hosts.find(place); it != state.hosts.end()) {
    it->second.discovered = false;
    it->second.owned = false;
  }
  out.push_back(GlitchLine{0.5});
  out.push_back(emit_line(state, key::sweep_gone, LineStyle::err, {node_label(state, place).value_or(place)}));
  append(out, run_beats(state, sweep.swept));
  // Tested after the swept beats, so it uses the host that is current once they have run.
  if (place != state.current_host) return true;
  out.push_back(HapticLine{HapticKind::heavy});
  if (sweep.sends_back.value_or(false)) {
    // Being sent back costs the memories tied to the erased place, while the chapter goes on and
    // sweep_step may erase further due places in the same turn.
    std::erase_if(state.memories, [&](const MemoryRecord& memory) { return memory.host == place; });
    state.current_host = state.story->start;
    append(out, run_beats(state, sweep.caught));
    append(out, pushed_back(state));
    return true;
  }
  // The phase changes before the caught beats and the report, so both run with the chapter already
  // lost.
  state.phase = Phase::lost;
  append(out, run_beats(state, sweep.caught));
  append(out, ending_report(state));
  return false;
}

Lines sweep_step(GameState& state) {
  Lines out;
  const auto& sweep = state.story->sweep;
  if (!sweep || !sweep_started(state, *sweep, out)) return out;
  // A sweep that never moves is a broken document; it must not divide by zero.
  if (sweep->every <= 0 || state.clock < *state.sweep_start) return out;
  // Whole intervals since the start, capped at the length of the order. With a start of 10, an
  // interval of 5 and a clock of 21, two places are due.
  const auto due = std::min<std::uint64_t>(static_cast<std::uint64_t>((state.clock - *state.sweep_start) / sweep->every),
                                           sweep->order.size());
  // A clock that jumps several intervals catches up here, one place at a time, until the due count
  // is reached or play ends.
  while (state.swept.size() < due && playing(state)) {
    const std::string place = sweep->order[state.swept.size()];
    if (!sweep_place(state, *sweep, place, out)) break;
  }
  return out;
}

}  // namespace

// Sets the current host itself, so callers need not move the player first; the label falls back to
// "?" when the start has no label.
Lines pushed_back(GameState& state) {
  state.current_host = state.story->start;
  const std::string label = node_label(state, state.story->start).value_or("?");
  return {emit_line(state, key::purge_back, LineStyle::sys, {label})};
}

// The timeline goes first, and the sweep moves only if its beats left the chapter in play.
Lines timeline_tick(GameState& state) {
  if (!playing(state)) return {};
  Lines out = timed_entries(state);
  if (playing(state)) append(out, sweep_step(state));
  return out;
}

Lines ask_timeout_tick(GameState& state) {
  if (!playing(state) || !state.ask || !state.ask->expires_in) return {};
  // The countdown starts on the first tick that sees the question. With a clock of 40 and
  // expires_in of 5 the expiry is 45, and the first tick at 45 or later runs the timeout beats.
  if (!state.ask_expiry) {
    state.ask_expiry = saturating_add(state.clock, *state.ask->expires_in);
    return {};
  }
  if (state.clock < *state.ask_expiry) return {};
  // The beats are moved out because the reset destroys the question that owns them. Clearing both
  // fields before running them means a question asked by those beats is not wiped afterwards.
  const auto timeout = std::move(state.ask->timeout);
  state.ask.reset();
  state.ask_expiry.reset();
  return run_beats(state, timeout);
}

Lines thread_lost_tick(GameState& state) {
  Lines out;
  if (!playing(state) || !state.story->threads) return out;
  const auto& threads = *state.story->threads;
  // Walks a copy of the order, so beats that alter thread_order cannot invalidate the loop.
  for (const auto& id : std::vector<std::string>(state.thread_order)) {
    auto open = state.threads.find(id);
    if (open == state.threads.end() || open->second != ThreadState::open) continue;
    auto thread = std::find_if(threads.begin(), threads.end(), [&](const auto& t) { return t.id == id; });
    if (thread == threads.end() || !thread->expires_at || state.clock < *thread->expires_at) continue;
    // Marked lost before its beats run, so they see the thread as lost and a later tick skips it
    // while that state stands.
    open->second = ThreadState::lost;
    append(out, run_beats(state, thread->expired));
    out.push_back(ThreadLine{false, thread->title, true});
    out.push_back(emit_line(state, key::thread_lost, LineStyle::sys, {thread->title}));
  }
  return out;
}

Lines fade_tick(GameState& state) {
  Lines out;
  if (!playing(state) || !state.story->fade) return out;
  for (const auto& step : *state.story->fade) {
    // A part fades only once: a later step naming the same part is skipped, beats included.
    if (step.at > state.clock || std::find(state.faded.begin(), state.faded.end(), step.part) != state.faded.end()) {
      continue;
    }
    state.faded.push_back(step.part);
    const std::string label = emit_text(state, std::string(key::fade_prefix) + step.part);
    out.push_back(FadeLine{step.part});
    out.push_back(HapticLine{HapticKind::warning});
    out.push_back(emit_line(state, key::fade_line, LineStyle::err, {label}));
    append(out, run_beats(state, step.beats));
  }
  return out;
}

Lines deadline_tick(GameState& state) {
  if (!playing(state)) return {};
  const auto& story = *state.story;
  // The stop time is tested before the deadline, so it wins when both are reached on the same
  // turn.
  if (story.stop_at && state.clock >= *story.stop_at) return wait_command(state, false);
  if (state.clock < effective_deadline(state)) return {};
  if (story.deadline_ends.value_or(false)) {
    // Here the beats start while the chapter is still in play and the outcome follows them; in the
    // branch below the chapter is lost before its beats run.
    Lines out = run_beats(state, story.deadline_beats);
    append(out, finish_with_outcome(state, "nenhum"));
    return out;
  }
  state.phase = Phase::lost;
  Lines out = run_beats(state, story.deadline_beats);
  append(out, ending_report(state));
  return out;
}

}  // namespace hv::engine
