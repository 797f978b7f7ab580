/*
 * Takes a typed line, decides which kind of turn it is, runs it and returns the output items.
 * process_line expands an alias, splits the words into a Turn, then tries the special states in a
 * fixed order before the ordinary command path. The handlers share GameState; its history length
 * compared with the checkpoint's count tells whether the player stands at the checkpoint. That
 * makes the moment a line is recorded matter: the turn words are answered before recording,
 * ordinary commands after it. Restart, retry and chapter changes are only returned as request
 * items for the caller to act on.
 */
#include "engine/line_processor.hpp"

#include <algorithm>
#include <array>

#include "engine/beat_runner.hpp"
#include "engine/chapter_start.hpp"
#include "engine/clock_text.hpp"
#include "engine/command_tables.hpp"
#include "engine/ending.hpp"
#include "engine/executor.hpp"
#include "engine/hints.hpp"
#include "engine/numbers.hpp"
#include "engine/presence.hpp"
#include "engine/saved_game.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "engine/world_steps.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {
namespace {

// Lives for one process_line call: recorded is a view into the caller's line, and the state is
// held by reference, so a Turn must not be kept after the call.
struct Turn {
  GameState& state;
  std::string_view recorded;  // the line trimmed, as the history keeps it
  std::string typed;          // the first word, lower-cased
  std::string word;           // its command word
  std::string arguments;
};

using TurnAnswer = std::optional<Lines> (*)(Turn&);

// The braces build a list with one item; the handlers use it for answers that are a single system
// message.
Lines sys_line(const GameState& state, std::string_view key_name, Args args = {}) {
  return {emit_line(state, key_name, LineStyle::sys, args)};
}

// Wraps a request that carries no data as the only item of an answer.
template <class T>
Lines request() {
  return {T{}};
}

constexpr std::array<std::string_view, 4> no_words = {"n", "no", "nao", "não"};
constexpr std::array<std::string_view, 4> yes_words = {"s", "y", "yes", "sim"};
constexpr std::array<std::string_view, 6> restart_now = {"s", "y", "-y", "yes", "sim", "--yes"};

// The slack rule: standing exactly at the checkpoint close to the deadline,
// retry gains minutes.
std::optional<Lines> slack_retry(Turn& turn) {
  // The history size is compared before the retry itself is recorded, since adding the line would
  // already move past the checkpoint. A story with stop_at set gets no slack.
  GameState& state = turn.state;
  if (!state.checkpoint || state.history.size() != state.checkpoint->count || state.story->stop_at) {
    return std::nullopt;
  }
  const std::int64_t left = effective_deadline(state) - state.clock;
  // With 30 minutes or more left there is nothing to top up, and the caller falls back to its
  // refusal.
  if (left > 29) return std::nullopt;
  // This is the one path among the turn words that records its line. It also means that a second
  // retry straight after no longer matches the checkpoint count.
  state.history.emplace_back(turn.recorded);
  // Tops the remaining time up to 30: with 12 minutes left it adds 18. A deadline already passed
  // counts as 0 left, so 5 minutes late adds 30, not 35.
  state.deadline_extension += 30 - std::max<std::int64_t>(left, 0);
  // Read after the extension, so that the message is built from the changed state.
  const std::string deadline = deadline_text(state);
  if (const auto& note = state.story->slack_note) {
    std::string text = *note;
    // Stepping over the inserted deadline keeps the search from reading its own replacement again.
    for (std::size_t at = 0; (at = text.find("{0}", at)) != std::string::npos; at += deadline.size()) {
      text.replace(at, 3, deadline);
    }
    return Lines{TextLine{std::move(text), LineStyle::sys}};
  }
  return sys_line(state, key::retry_slack, {deadline});
}

std::optional<Lines> next_word(Turn& turn) {
  const GameState& state = turn.state;
  if (state.phase != Phase::won) return sys_line(state, key::next_not_now);
  if (!state.story->next) return sys_line(state, key::next_none);
  return Lines{NextChapterRequest{*state.story->next}};
}

std::optional<Lines> retry_word(Turn& turn) {
  const GameState& state = turn.state;
  if (state.phase == Phase::lost) return state.checkpoint ? request<RetryRequest>() : sys_line(state, key::retry_none);
  // A playing turn away from the checkpoint, or with time to spare, drops through to the refusal
  // below.
  if (state.phase == Phase::playing) {
    if (auto slack = slack_retry(turn)) return slack;
  }
  return sys_line(state, key::retry_not_now);
}

std::optional<Lines> ending_word(Turn& turn) {
  const GameState& state = turn.state;
  if (state.phase == Phase::won && ending_save(state)) return request<AnotherEndingRequest>();
  return sys_line(state, key::ending_not_now);
}

std::optional<Lines> credits_word(Turn& turn) {
  const GameState& state = turn.state;
  if (state.phase == Phase::won && state.story->ending.credits.value_or(false)) return request<CreditsRequest>();
  return sys_line(state, key::credits_not_yet);
}

std::optional<Lines> restart_word(Turn& turn) {
  GameState& state = turn.state;
  // A won chapter or an empty history has no progress to protect, so it restarts without asking;
  // otherwise an argument such as "--yes" confirms in the same line.
  if (state.phase == Phase::won || state.history.empty() || is_one_of(restart_now, lower_case(turn.arguments))) {
    return request<RestartRequest>();
  }
  // Leaves the question open for the next line, where process_line reads the flag before anything
  // else.
  state.restart_asked = true;
  return Lines{emit_line(state, key::restart_confirm, LineStyle::hl)};
}

std::optional<Lines> chapter_word(Turn& turn) {
  if (turn.arguments.empty()) return request<ChapterListRequest>();
  return Lines{OpenChapterRequest{turn.arguments}};
}

std::optional<Lines> chapters_word(Turn&) { return request<ChapterListRequest>(); }
std::optional<Lines> achievements_word(Turn&) { return request<AchievementsRequest>(); }

struct TurnWord {
  std::string_view word;
  TurnAnswer answer;
};

// The words the turn answers itself, unrecorded and free.
constexpr TurnWord turn_words[] = {
    {"next", next_word},         {"retry", retry_word},       {"ending", ending_word},
    {"credits", credits_word},   {"restart", restart_word},   {"chapter", chapter_word},
    {"chapters", chapters_word}, {"achievements", achievements_word},
};

constexpr std::string_view keeps_handshake[] = {"sign", "help", "hint", "talk", "reply", "clear", "skills", "memories"};
constexpr std::string_view informational[] = {"help",   "talk",   "tap",     "guess",   "route",   "alias",
                                              "skills", "status", "threads", "puzzles", "memories"};

// An empty result doubles as the sign that nothing was dropped; command_turn derives its dropped
// flag from it.
Lines sign_dropped(GameState& state, std::string_view word) {
  if (is_one_of(keeps_handshake, word)) return {};
  return drop_handshake(state);
}

// The measures that made_progress compares. It holds counts rather than contents, so one item
// swapped for another of the same kind would not show.
struct Snapshot {
  std::size_t memories = 0;
  std::size_t known = 0;
  std::size_t owned = 0;
  std::size_t discovered = 0;
  std::size_t used = 0;
  std::string host;
  std::optional<std::size_t> sign_step;
  bool asking = false;
  Phase phase = Phase::playing;
};

Snapshot snapshot(const GameState& state) {
  Snapshot s;
  s.memories = state.memories.size();
  s.known = known_names(state).size();
  for (const auto& [key_name, ref] : state.hosts) {
    s.owned += ref.owned ? 1 : 0;
    s.discovered += ref.discovered ? 1 : 0;
  }
  s.used = state.used_commands.size();
  s.host = state.current_host;
  s.sign_step = state.sign_step;
  s.asking = state.ask.has_value();
  s.phase = state.phase;
  return s;
}

// A handshake dropped by an unrelated command is no progress; one that
// opened, moved or closed otherwise is.
bool made_progress(const Snapshot& before, const Snapshot& now, bool dropped) {
  const bool counts = before.memories != now.memories || before.known != now.known || before.owned != now.owned ||
                      before.discovered != now.discovered;
  // A change of sign_step in a turn that dropped the handshake is ignored here, though the other
  // measures can still count as progress.
  const bool handshake = !dropped && before.sign_step != now.sign_step;
  // Only an answered question counts: asking going from true to false is progress, a newly opened
  // question is not.
  return counts || handshake || (before.asking && !now.asking) || before.phase != now.phase ||
         before.used != now.used || before.host != now.host;
}

// Counts turns without progress; on the fifth a nudge is due, given when the
// player is free to think.
Lines nudge(GameState& state, const Snapshot& before, bool dropped, std::string_view word) {
  const bool at_checkpoint = state.checkpoint && state.checkpoint->count == state.history.size();
  // Informational words do not merely skip the count, they reset it: four idle turns followed by
  // "status" start again from zero.
  if (made_progress(before, snapshot(state), dropped) || at_checkpoint || is_one_of(informational, word)) {
    state.idle_turns = 0;
    return {};
  }
  state.idle_turns = saturating_add(state.idle_turns, 1);
  if (state.idle_turns < 5) return {};
  const bool choice_question = !state.ask || !state.ask->typed;
  // The counter is left as it is when the moment is wrong, so a nudge due on the fifth idle turn
  // waits and comes on the first later idle turn that passes these tests. A question that expects
  // typed text holds it back; a question with choices does not.
  if (state.sign_step || !state.nudges_on || state.phase != Phase::playing || !choice_question) return {};
  state.idle_turns = 0;
  return nudge_lines(state);
}

Lines command_turn(Turn& turn) {
  GameState& state = turn.state;
  // Both the snapshot and the facts must be taken before the handshake is dropped and the command
  // runs, as they are the "before" side of later comparisons.
  const Snapshot before = snapshot(state);
  const TurnFacts facts = turn_facts_before(state, turn.word);
  // Clears any earlier value, so that a value found after the command was set during this turn.
  state.pending_stats.reset();
  Lines lines = sign_dropped(state, turn.word);
  const bool dropped = !lines.empty();
  CommandReply reply = execute_command(state, turn.word, turn.arguments);
  append(lines, std::move(reply.lines));
  // The price is charged after the command has run, so statistics the command already printed
  // predate the charge. They are built again, and the plain line holding exactly the old text is
  // replaced in place.
  if (reply.charge) {
    charge_command(state, turn.word);
    if (state.pending_stats) {
      const std::string old_stats = *state.pending_stats;
      const std::string stats = end_stats_lines(state);
      for (auto& item : lines) {
        auto* text = std::get_if<TextLine>(&item);
        if (text && text->style == LineStyle::plain && text->text == old_stats) text->text = stats;
      }
      state.pending_stats = stats;
    }
  }
  // World steps come before the nudge, so progress they cause also resets the idle count.
  append(lines, run_world_steps(state, facts, command_turn_steps()));
  append(lines, nudge(state, before, dropped, turn.word));
  // A checkpoint whose count equals the history size takes its clock here, after the charge and
  // the world steps but before the deadline tick.
  if (state.checkpoint && state.checkpoint->count == state.history.size()) state.checkpoint_clock = state.clock;
  append(lines, deadline_tick(state));
  return checkpoint_line(state, std::move(lines));
}

Lines hint_turn(GameState& state) {
  state.idle_turns = 0;
  Lines lines = give_hint(state);
  // None of the steps after a hint compares with the state before it.
  append(lines, run_world_steps(state, TurnFacts{}, hint_turn_steps()));
  return lines;
}

// The line after a choice whose ending waits behind a blackout: "ls -a"
// plays the ending's silence first; then the rest of the ending and the
// choice.
Lines pending_choice_turn(Turn& turn) {
  GameState& state = turn.state;
  state.history.emplace_back(turn.recorded);
  bool silence = false;
  if (turn.word == "ls") {
    const std::string arguments = lower_case(turn.arguments);
    // Needs "-a" as a word of its own: "ls docs -a" and "ls -A" count, "ls -la" does not. Any
    // other line still moves the story on, just without the silence.
    for (const auto word : split_words(arguments)) silence = silence || word == "-a";
  }
  // Looked up before the reset below, which clears the key it is found by.
  const story::Choice* choice = story_choice(state, *state.ending_choice);
  state.ending_choice.reset();
  if (!choice) return {};
  const auto& ending = state.story->ending;
  Lines out;
  if (silence) {
    state.marks["aprendi"] = "sim";
    append(out, run_beats(state, ending.silence));
  }
  if (ending.before) {
    const auto& before = *ending.before;
    auto blackout = std::find_if(before.begin(), before.end(), [](const auto& beat) { return beat.blackout.has_value(); });
    // Starts one past the first blackout beat, so neither that beat nor those before it are run
    // here. Without a blackout, nothing of this list runs.
    if (blackout != before.end()) append(out, run_beats(state, std::span<const story::Beat>(blackout + 1, before.end())));
  }
  append(out, take_choice(state, *choice));
  return out;
}

// The finale of a choice, followed through `then` as far as it has come.
const story::Finale* finale_stage(const GameState& state, const story::Choice*& choice) {
  choice = story_choice(state, *state.finale);
  if (!choice || !choice->finale) return nullptr;
  const story::Finale* stage = &*choice->finale;
  for (std::size_t i = 0; i < state.finale_stage && stage; ++i) stage = stage->then.get();
  return stage;
}

bool finale_matches(const story::Finale& finale, const Turn& turn) {
  if (finale.exact.value_or(false)) {
    const std::string line = lower_case(turn.recorded);
    std::string joined;
    // Joins the words with single spaces, so "LOOK   Up" matches a command written "look up".
    for (const auto word : split_words(line)) joined += (joined.empty() ? "" : " ") + std::string(word);
    return std::any_of(finale.commands.begin(), finale.commands.end(),
                       [&](const auto& command) { return lower_case(command) == joined; });
  }
  return std::any_of(finale.commands.begin(), finale.commands.end(), [&](const auto& command) {
    const std::string lowered = lower_case(command);
    const auto words = split_words(lowered);
    // Only the first word of each command counts here, against both the typed word and its command
    // word, so synonyms match and arguments are ignored.
    return !words.empty() && (words[0] == turn.typed || words[0] == turn.word);
  });
}

Lines finale_turn(Turn& turn) {
  GameState& state = turn.state;
  state.history.emplace_back(turn.recorded);
  const story::Choice* choice = nullptr;
  const story::Finale* stage = finale_stage(state, choice);
  if (!stage) return {};
  // A wrong line leaves the stage unchanged; the player gets the `again` beats, or the question
  // once more if there are none.
  if (!finale_matches(*stage, turn)) return run_beats(state, stage->again ? *stage->again : stage->ask);
  if (stage->then) {
    state.finale_stage += 1;
    Lines out = run_beats(state, stage->beats);
    append(out, run_beats(state, stage->then->ask));
    return out;
  }
  // Only the last stage gets here. Clearing the finale lets later lines reach the ordinary
  // handling again.
  state.finale.reset();
  Lines out = run_beats(state, stage->beats);
  append(out, finish_chapter(state, *choice));
  return out;
}

}  // namespace

std::string expand_alias(const GameState& state, std::string_view line) {
  if (!has_networks(*state.story)) return std::string(line);
  const std::string_view trimmed = trim_white_space(line);
  const auto words = split_words(trimmed);
  if (words.empty()) return std::string(line);
  auto it = state.aliases.find(std::string(words[0]));
  if (it == state.aliases.end()) return std::string(line);
  const std::size_t after = static_cast<std::size_t>(words[0].data() - trimmed.data()) + words[0].size();
  // Cutting by offset rather than rejoining words keeps the spacing of the rest: with g standing
  // for "grep -n", "g  x" becomes "grep -n  x". The result is not looked up again, so an alias
  // that names itself cannot loop.
  return it->second + std::string(trimmed.substr(after));
}

Lines checkpoint_line(const GameState& state, Lines lines) {
  // The message with an empty argument serves as the prefix to look for, so the varying part has
  // to come last in that text.
  const std::string mark = emit_text(state, key::checkpoint_saved, {""});
  const auto is_checkpoint = [&](const OutputLine& item) {
    const auto* text = std::get_if<TextLine>(&item);
    return text && text->style == LineStyle::sys && text->text.compare(0, mark.size(), mark) == 0;
  };
  const auto last = std::find_if(lines.rbegin(), lines.rend(), is_checkpoint);
  if (last == lines.rend()) return lines;
  // Identifies the kept line by address, which holds because the loop moves items out without
  // resizing the list.
  const OutputLine* keep = &*last;
  Lines out;
  out.reserve(lines.size());
  for (auto& item : lines) {
    if (&item == keep || !is_checkpoint(item)) out.push_back(std::move(item));
  }
  return out;
}

Lines process_line(GameState& state, std::string_view line) {
  state.last_exchange.reset();
  const std::string_view recorded = trim_white_space(line);
  // Words come from the expanded line, while the history keeps the line as typed.
  const std::string expanded = expand_alias(state, line);
  const auto words = split_words(trim_white_space(expanded));
  if (words.empty()) return {};
  Turn turn{state, recorded, lower_case(words[0]), {}, {}};
  turn.word = canonical_command(turn.typed);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (i > 1) turn.arguments += ' ';
    turn.arguments += words[i];
  }

  // Any line with words closes the question. Neither yes nor no means the line goes on as a normal
  // turn; an empty line returned earlier and leaves the question open.
  if (state.restart_asked) {
    state.restart_asked = false;
    if (is_one_of(no_words, turn.typed)) return sys_line(state, key::restart_cancel);
    if (is_one_of(yes_words, turn.typed)) return request<RestartRequest>();
  }
  // The order from here on is the priority: a waiting choice takes even "ruri", which in turn
  // works during a finale, and a finale takes words such as "retry" before the table sees them.
  if (state.ending_choice) return pending_choice_turn(turn);
  if (turn.word == "ruri") return ruri_word(state);
  if (state.finale) return finale_turn(turn);
  for (const auto& entry : turn_words) {
    if (entry.word != turn.word) continue;
    // An answer without a value would let the line go on as an ordinary command.
    if (auto answer = entry.answer(turn)) return std::move(*answer);
  }
  if (state.phase == Phase::won || state.phase == Phase::lost) {
    return {TextLine{after_end_prompts(state), LineStyle::sys}};
  }
  // From here on the line is recorded, even if the choosing phase then only repeats its prompt.
  state.history.emplace_back(recorded);
  if (state.phase == Phase::prologue) return prologue_answer(state, line);
  if (state.phase == Phase::choosing && turn.word != "reply" && turn.word != "help") {
    return {TextLine{reply_prompt(state), LineStyle::sys}};
  }
  if (turn.word == "hint") return hint_turn(state);
  return command_turn(turn);
}

}  // namespace hv::engine
