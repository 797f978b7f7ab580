/*
 * Plays a list of story beats against the game state and gathers the lines they produce. Each beat
 * is tested only when its turn comes, so a mark set by one beat can admit or bar the next. A beat
 * that holds changes the state first, then adds its own lines, then applies its closing effects; a
 * loss there ends the walk. The story and text that the state points to are dereferenced
 * unchecked, so both must be set beforehand.
 */
#include "engine/beat_runner.hpp"

#include <algorithm>

#include "engine/ending.hpp"
#include "engine/numbers.hpp"
#include "engine/presence.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/chat_checks.hpp"

namespace hv::engine {
namespace {

// An absent list sets no condition and holds, as in the other condition helpers here; an empty one
// holds too.
bool all_known(const NameSet& known, const std::optional<std::vector<std::string>>& names) {
  if (!names) return true;
  return std::all_of(names->begin(), names->end(), [&](const auto& name) { return known.count(name) > 0; });
}

bool none_known(const NameSet& known, const std::optional<std::vector<std::string>>& names) {
  if (!names) return true;
  return std::none_of(names->begin(), names->end(), [&](const auto& name) { return known.count(name) > 0; });
}

// Bounds are strict: with a bound of 3, a mark of 2 passes and 3 fails.
bool all_below(const Marks& marks, const std::optional<story::Counters>& bounds) {
  if (!bounds) return true;
  return std::all_of(bounds->begin(), bounds->end(),
                     [&](const auto& entry) { return mark_number(marks, entry.first) < entry.second; });
}

// "gone", or the state letter of a listed process.
std::optional<std::string> process_state(const GameState& state, std::string_view key) {
  const auto hash = key.find('#');
  // Exactly one '#' is required: "web#cron" splits into host "web" and process "cron", while "web"
  // and "a#b#c" give no value.
  if (hash == std::string_view::npos || key.find('#', hash + 1) != std::string_view::npos) return std::nullopt;
  const auto host = host_key(state, key.substr(0, hash));
  if (!host) return std::nullopt;
  const std::string name(key.substr(hash + 1));
  const std::string proc_key = *host + "#" + name;
  // Tested before the stored letters, because TERM leaves an earlier "T" in proc_states and that
  // must not bring the process back.
  if (state.terminated.count(proc_key)) return "gone";
  const auto procs = host_processes(state, *host);
  auto proc = std::find_if(procs.begin(), procs.end(), [&](const auto& p) { return p.name == name; });
  if (proc == procs.end()) return "gone";
  if (auto it = state.proc_states.find(proc_key); it != state.proc_states.end()) return it->second;
  return proc->state.value_or("S");
}

bool procs_match(const GameState& state, const std::optional<Marks>& expected) {
  if (!expected) return true;
  return std::all_of(expected->begin(), expected->end(), [&](const auto& entry) {
    // No value fails the condition, so a process on an unknown host doesn't match even "gone".
    const auto found = process_state(state, entry.first);
    return found && *found == entry.second;
  });
}

// Three outcomes: an unknown host gives no value, which satisfies neither if_readable nor
// if_not_readable.
std::optional<bool> readable(const GameState& state, const story::ReadCheck& check) {
  const auto host = host_key(state, check.node);
  if (!host) return std::nullopt;
  return file_readable_by(state, check.user, check.file, *host);
}

bool alias_holds(const GameState& state, const std::optional<story::AliasCheck>& check) {
  if (!check) return true;
  auto it = state.aliases.find(check->name);
  // A substring is enough: an alias for "ls -la" holds for "ls". A missing alias fails.
  return it != state.aliases.end() && it->second.find(check->contains) != std::string::npos;
}

// Existence counts, not value: a mark set to "0" or to empty text is still set.
bool marks_unset(const Marks& marks, const std::optional<std::vector<std::string>>& names) {
  if (!names) return true;
  return std::none_of(names->begin(), names->end(), [&](const auto& name) { return marks.count(name) > 0; });
}

std::int64_t clamp_attention(std::int64_t value) { return std::clamp<std::int64_t>(value, 0, 100); }

void deliver_mail(GameState& state, std::string_view id, Lines& out) {
  const auto& story = *state.story;
  if (!story.mail) return;
  auto mail = std::find_if(story.mail->begin(), story.mail->end(), [&](const auto& m) { return m.id == id; });
  if (mail == story.mail->end()) return;
  // A mail already in the mailbox is not delivered again, so a repeated beat adds neither a copy
  // nor a notice.
  if (std::any_of(state.mailbox.begin(), state.mailbox.end(), [&](const auto& m) { return m.id == id; })) return;
  state.mailbox.push_back(mail_instance(*mail, state.clock));
  state.reply_to = mail->from;
  // The raw sender is the fallback; a contact whose folded id or name matches supplies the name to
  // show.
  std::string sender = mail->from;
  if (story.contacts) {
    const std::string folded = fold_text(mail->from);
    for (const auto& contact : *story.contacts) {
      if (fold_text(contact.id) == folded || fold_text(contact.name) == folded) {
        sender = contact.name;
        break;
      }
    }
  }
  out.push_back(HapticLine{HapticKind::light});
  out.push_back(emit_line(state, key::mail_new, LineStyle::hl, {sender, mail->subject}));
  if (!mail->inline_.value_or(false)) return;
  // mail_read holds mailbox positions, and this mail was just appended: as the third mail, it is
  // recorded as 2.
  state.mail_read.insert(state.mailbox.size() - 1);
  const LineStyle style = mail->from == "ruri" ? LineStyle::dm : LineStyle::file;
  for (const auto& part : state.mailbox.back().parts) {
    // Levels matter only in stories with reading, and a part without one counts as 1. At reading
    // level 1, a part of level 2 is skipped.
    if (story.reading && part.level.value_or(1) > state.reading_level) continue;
    styled_lines(out, part.text, style);
  }
}

// Changes state silently. An unknown host, an unlisted process or another signal name does
// nothing.
void apply_signal(GameState& state, const story::SignalBeat& signal) {
  const auto host = host_key(state, signal.node);
  if (!host) return;
  const auto procs = host_processes(state, *host);
  auto proc = std::find_if(procs.begin(), procs.end(), [&](const auto& p) { return p.name == signal.proc; });
  if (proc == procs.end()) return;
  const std::string key = *host + "#" + signal.proc;
  if (signal.sig == "STOP") {
    state.proc_states[key] = "T";
  } else if (signal.sig == "CONT") {
    // CONT returns the process to its own letter, so a stopped "S" goes from "T" back to "S". One
    // whose own letter is "T" becomes "R", or it would stay stopped.
    const std::string own = proc->state.value_or("S");
    state.proc_states[key] = own == "T" ? "R" : own;
  } else if (signal.sig == "TERM") {
    state.terminated.insert(key);
  }
}

void close_net(GameState& state, const story::CloseNet& close, Lines& out) {
  std::set<std::string> except;
  if (close.except) except.insert(close.except->begin(), close.except->end());
  // Closing the same network again replaces its exceptions instead of merging them.
  state.closed_nets[close.net] = std::move(except);
  const std::string name = network_name(*state.story, close.net);
  out.push_back(emit_line(state, key::net_closed, LineStyle::err, {name}));
  // Asked after the closure is stored, so the answer can take it into account. A player who is cut
  // off goes back to the start host, unless already there or the start doesn't resolve.
  if (!host_cut_off(state, state.current_host)) return;
  const auto start = host_key(state, state.story->start);
  if (!start || *start == state.current_host) return;
  state.current_host = *start;
  const std::string label = node_label(state, *start).value_or("?");
  out.push_back(protagonist_thought(*state.story, emit_text(state, key::net_caught, {name, label})));
}

// The pointer refers into the story's own list, so it is valid only while the story lives; null
// means no such thread.
const story::ThreadData* find_thread(const story::StoryData& story, std::string_view id) {
  if (!story.threads) return nullptr;
  auto thread = std::find_if(story.threads->begin(), story.threads->end(), [&](const auto& t) { return t.id == id; });
  return thread == story.threads->end() ? nullptr : &*thread;
}

void open_thread(GameState& state, const std::string& id, Lines& out) {
  // Any entry blocks opening, tied ones included, so a closed thread doesn't reopen here.
  if (state.threads.count(id)) return;
  const auto* thread = find_thread(*state.story, id);
  if (!thread) return;
  state.threads[id] = ThreadState::open;
  state.thread_order.push_back(id);
  out.push_back(ThreadLine{false, thread->title});
  out.push_back(emit_line(state, key::thread_open, LineStyle::hl, {thread->title}));
}

void close_thread(GameState& state, const std::string& id, Lines& out) {
  auto it = state.threads.find(id);
  // Only an open thread can be tied; one never opened or already tied prints nothing.
  if (it == state.threads.end() || it->second != ThreadState::open) return;
  const auto* thread = find_thread(*state.story, id);
  if (!thread) return;
  it->second = ThreadState::tied;
  out.push_back(ThreadLine{true, thread->title});
  out.push_back(emit_line(state, key::thread_closed, LineStyle::ok, {thread->title}));
}

void set_checkpoint(GameState& state, const std::string& name, Lines& out) {
  if (state.phase != Phase::playing) return;
  // Only the latest checkpoint is compared: "a" twice in a row saves once, but "a", "b", "a" saves
  // three times.
  if (state.checkpoint && state.checkpoint->name == name) return;
  // The history length marks how many entries preceded the checkpoint.
  state.checkpoint = Checkpoint{name, state.history.size()};
  out.push_back(emit_line(state, key::checkpoint_saved, LineStyle::sys, {name}));
}

// The state changes of a beat that come before its lines.
void apply_state_effects(GameState& state, const story::Beat& beat, Lines& out) {
  if (beat.set_marks) {
    for (const auto& [name, value] : *beat.set_marks) state.marks[name] = value;
  }
  if (beat.sentinel_awake) {
    state.attention_on = *beat.sentinel_awake;
    if (*beat.sentinel_awake) {
      state.sentinel_seen = true;
    } else {
      // Sleeping clears attention but keeps sentinel_seen. An attention change in the same beat
      // comes after this: sleep plus 10 ends at 10.
      state.attention = 0;
    }
  }
  if (beat.attention) state.attention = clamp_attention(saturating_add(state.attention, *beat.attention));
  // A bonus lowers the count of hints used: 2 used with a bonus of 1 leaves 1.
  if (beat.hint_bonus) state.hints_used = saturating_add(state.hints_used, -*beat.hint_bonus);
  if (beat.hunt_shift) state.hunt_shift = saturating_add(state.hunt_shift, *beat.hunt_shift);
  if (beat.reveal) {
    for (const auto& name : *beat.reveal) {
      // Looks up the exact host key, without the host_key resolution used elsewhere, and skips
      // unknown names.
      if (auto it = state.hosts.find(name); it != state.hosts.end()) it->second.discovered = true;
    }
  }
  if (beat.read_level) state.reading_level = std::max(state.reading_level, *beat.read_level);
  // Each event id is reported once, and only in stories that have reports.
  if (beat.event && state.story->reports && !state.event_ids.count(beat.event->id)) {
    state.event_ids.insert(beat.event->id);
    state.report_events.push_back(*beat.event);
  }
  if (beat.inconsistency) add_inconsistency(state, *beat.inconsistency);
  if (beat.learn_words) state.words.insert(beat.learn_words->begin(), beat.learn_words->end());
  // Comes before the clock advances below, so the mail carries the time at which the beat began.
  if (beat.mail) deliver_mail(state, *beat.mail, out);
  if (beat.signal) apply_signal(state, *beat.signal);
  if (beat.close_net) close_net(state, *beat.close_net, out);
  if (beat.shift_jobs) {
    if (const auto host = host_key(state, beat.shift_jobs->node)) {
      // Shifts add up: 5 and then 3 leave the host at 8.
      state.job_shift[*host] = saturating_add(state.job_shift[*host], beat.shift_jobs->by);
    }
  }
  if (beat.tally_routes.value_or(false)) {
    // Adds to the running total after the beat's marks and network closure are applied: a mark of
    // "2" with 3 routes down becomes "5".
    state.marks["rotas.paradas"] = std::to_string(saturating_add(mark_number(state.marks, "rotas.paradas"), routes_down(state)));
  }
  if (beat.advance) state.clock = saturating_add(state.clock, *beat.advance);
  // Follows close_net, so this host overrides a forced move to the start.
  if (beat.return_to) {
    if (const auto host = host_key(state, *beat.return_to)) state.current_host = *host;
  }
  // Winning counts only while playing, so the report isn't repeated. Unlike a loss, it doesn't
  // stop the walk, and the beat's own lines follow the report.
  if (beat.win.value_or(false) && state.phase == Phase::playing) {
    state.phase = Phase::won;
    append(out, ending_report(state));
  }
  if (beat.learn) state.learned.insert(beat.learn->begin(), beat.learn->end());
  if (beat.objective) state.objective = *beat.objective;
  // Comes after the win, which changes the phase, so a winning beat saves no checkpoint.
  if (beat.checkpoint) set_checkpoint(state, *beat.checkpoint, out);
}

// The parts that come after the beat's own lines; false when `lose` ended
// the walk.
bool apply_closing_effects(GameState& state, const story::Beat& beat, Lines& out) {
  if (beat.thought) {
    for (const auto piece : split_lines(*beat.thought)) out.push_back(protagonist_thought(*state.story, piece));
  }
  if (beat.presence) {
    const auto value = static_cast<std::uint8_t>(*beat.presence);
    state.presence = value;
    append(out, presence_lines(state, value, *beat.presence == story::PresenceCue::appears));
  }
  if (beat.scene) {
    const std::string scene_key =
        std::string(key::scene_prefix) + std::string(scene_names[static_cast<std::size_t>(*beat.scene)]);
    out.push_back(emit_line(state, scene_key, LineStyle::sys));
  }
  if (beat.prompt) {
    // An empty prompt removes the custom one; an absent prompt leaves it alone.
    if (beat.prompt->empty()) {
      state.prompt.reset();
    } else {
      state.prompt = *beat.prompt;
    }
  }
  if (beat.open_thread) open_thread(state, *beat.open_thread, out);
  // Opening goes first, so one beat can open and tie the same thread.
  if (beat.close_thread) close_thread(state, *beat.close_thread, out);
  // A grant needs a worn persona, which only impersonation gives.
  if (beat.grant && state.impersonating) {
    const auto& people = state.story->people;
    auto person = std::find_if(people.begin(), people.end(), [&](const auto& p) { return p.id == *beat.grant; });
    if (person != people.end()) append(out, grant_by_chat(state, *person, *state.impersonating));
  }
  // A beat that has already won can't also lose, as the phase is no longer playing. The early
  // return also skips this beat's question.
  if (beat.lose.value_or(false) && state.phase == Phase::playing) {
    state.phase = Phase::lost;
    append(out, ending_report(state));
    return false;
  }
  if (beat.ask) {
    // Stored before the prompt is built, because reply_prompt_text reads it from the state. The
    // previous question's expiry is dropped with it.
    state.ask = *beat.ask;
    state.ask_expiry.reset();
    if (auto prompt = reply_prompt_text(state)) out.push_back(TextLine{std::move(*prompt), LineStyle::sys});
  }
  return true;
}

}  // namespace

bool beat_conditions_hold(const GameState& state, const story::Beat& beat) {
  const bool needs_known = beat.if_knows || beat.if_lacks;
  // Known names are gathered only when a condition uses them; otherwise the empty set is never
  // consulted.
  const NameSet known = needs_known ? known_names(state) : NameSet{};
  if (!marks_match(state.marks, beat.if_marks)) return false;
  if (!all_known(known, beat.if_knows)) return false;
  if (!none_known(known, beat.if_lacks)) return false;
  if (!marks_at_least(state.marks, beat.if_at_least)) return false;
  if (!all_below(state.marks, beat.if_below)) return false;
  if (!procs_match(state, beat.if_proc)) return false;
  if (beat.if_readable && readable(state, *beat.if_readable) != std::optional<bool>(true)) return false;
  if (beat.if_not_readable && readable(state, *beat.if_not_readable) != std::optional<bool>(false)) return false;
  if (!marks_unset(state.marks, beat.if_unset)) return false;
  return alias_holds(state, beat.if_alias);
}

Lines run_beats(GameState& state, std::span<const story::Beat> beats) {
  Lines out;
  for (const auto& beat : beats) {
    if (!beat_conditions_hold(state, beat)) continue;
    apply_state_effects(state, beat, out);
    append(out, beat_lines(beat, *state.text));
    if (!apply_closing_effects(state, beat, out)) break;
  }
  return out;
}

Lines run_beats(GameState& state, const std::vector<story::Beat>& beats) {
  return run_beats(state, std::span<const story::Beat>(beats));
}

Lines run_beats(GameState& state, const std::optional<std::vector<story::Beat>>& beats) {
  if (!beats) return {};
  return run_beats(state, std::span<const story::Beat>(*beats));
}

// No value without a pending question. Choices "a" and "b" are joined as "reply a  ·  reply b"; a
// typed question lists none.
std::optional<std::string> reply_prompt_text(const GameState& state) {
  if (!state.ask) return std::nullopt;
  if (state.ask->typed) return emit_text(state, key::reply_typed);
  std::string ids;
  for (const auto& choice : state.ask->choices) {
    if (!ids.empty()) ids += "  ·  ";
    ids += "reply " + choice.id;
  }
  return emit_text(state, key::reply_prompt, {ids});
}

}  // namespace hv::engine
