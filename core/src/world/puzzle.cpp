/*
 * Runs the word puzzle and the commands that puzzles of both kinds share. puzzle_command sends the
 * listing and sharing words to their handlers; for a move, choose_puzzle finds an open puzzle of
 * the right kind within reach, and then guess_puzzle or tap_puzzle plays it. A move works on a
 * copy of the puzzle's state, which counts only once save_puzzle_state writes it back under the
 * puzzle's id. That write comes before the solving or failing beats run, and later moves, the list
 * and sharing all read the stored status.
 */
#include "world/puzzle.hpp"

#include <algorithm>
#include <map>

#include "json/utf8.hpp"

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::CommandReply;
using engine::emit_line;
using engine::GameState;
using engine::LineStyle;
using engine::PuzzleState;
using engine::PuzzleStatus;

// Longer names are cut: the count comes from a mark and must not run away.
constexpr std::int64_t longest_name = 64;

struct RowLook {
  std::string_view key_name;
  LineStyle style;
};

// The list's row by puzzle status: open, solved, failed.
constexpr RowLook row_looks[] = {
    {key::puzzles_row_open, LineStyle::hl},
    {key::puzzles_row_solved, LineStyle::ok},
    {key::puzzles_row_failed, LineStyle::sys},
};

// Each kind keeps its own counter: a word puzzle has one entry per accepted guess, while a grid
// counts taps.
std::int64_t moves(const story::PuzzleData& puzzle, const PuzzleState& state) {
  return puzzle.kind == "guess" ? static_cast<std::int64_t>(state.guesses.size()) : state.taps;
}

std::vector<const story::PuzzleData*> story_puzzles(const GameState& state) {
  std::vector<const story::PuzzleData*> out;
  if (state.story->puzzles) {
    for (const auto& puzzle : *state.story->puzzles) out.push_back(&puzzle);
  }
  return out;
}

CommandReply puzzle_list(const GameState& state) {
  CommandReply reply;
  const auto name = name_from_marks(state.marks);
  engine::Lines rows;
  for (const auto* puzzle : story_puzzles(state)) {
    // A puzzle whose knowledge or marks do not hold is left out even if it has been played before.
    if (!puzzle_offered(state, *puzzle)) continue;
    const PuzzleState current = puzzle_state_or_fresh(state, *puzzle);
    // A puzzle tied to another host stays hidden until it has been touched. After one move, or
    // once it is finished, it is listed from everywhere, though it can still only be played on its
    // own host.
    if (!puzzle_visible(state, *puzzle) && moves(*puzzle, current) == 0 && current.status == PuzzleStatus::open) {
      continue;
    }
    // The status value is used directly as the index, so row_looks must keep the order of the
    // PuzzleStatus values and gain a row whenever a status is added.
    const auto& look = row_looks[static_cast<std::size_t>(current.status)];
    rows.push_back(emit_line(state, look.key_name, look.style,
                             {puzzle->title, puzzle->kind == "guess" ? "guess" : "tap"}));
  }
  // A spelled name is enough to show the list, so the refusal needs both the rows and the name to
  // be missing.
  if (rows.empty() && !name) return {{emit_line(state, key::puzzles_none, LineStyle::sys)}, false};
  reply.lines.push_back(emit_line(state, key::puzzles_header, LineStyle::plain));
  if (name) reply.lines.push_back(emit_line(state, key::puzzles_name, LineStyle::hl, {engine::join_texts(*name, " ")}));
  engine::append(reply.lines, std::move(rows));
  return reply;
}

// The puzzle a move of that kind acts on, or the refusal.
struct Choice {
  const story::PuzzleData* puzzle = nullptr;
  CommandReply refusal;
};

Choice choose_puzzle(const GameState& state, std::string_view kind) {
  std::vector<const story::PuzzleData*> candidates;
  for (const auto* puzzle : story_puzzles(state)) {
    if (puzzle->kind == kind && puzzle_visible(state, *puzzle)) candidates.push_back(puzzle);
  }
  if (candidates.empty()) return {nullptr, {{emit_line(state, key::puzzle_none, LineStyle::err)}, false}};
  for (const auto* puzzle : candidates) {
    auto it = state.puzzles.find(puzzle->id);
    // A puzzle without stored state has not been played and counts as open. Story order decides
    // between several, so a second puzzle of the same kind on this host has its turn once the
    // first is solved or failed.
    if (it == state.puzzles.end() || it->second.status == PuzzleStatus::open) return {puzzle, {}};
  }
  const auto* first = candidates.front();
  // Reaching this point means the loop found a stored, finished state for every candidate, so the
  // lookup with at cannot throw. The message speaks for the first candidate only.
  const bool solved = state.puzzles.at(first->id).status == PuzzleStatus::solved;
  return {nullptr,
          {{emit_line(state, solved ? key::puzzle_solved : key::puzzle_failed, LineStyle::sys, {first->title})},
           false}};
}

bool all_letters(std::string_view text) {
  // An empty text would pass this test, so callers have to rule it out themselves.
  const auto points = engine::code_points(text);
  return std::all_of(points.begin(), points.end(), [](char32_t c) { return engine::char_is_alphabetic(c); });
}

engine::OutputLine guess_row(const GameState& state, const std::string& guess, const std::string& answer,
                             const std::string& suffix) {
  const GuessScore score = score_guess(guess, answer);
  auto line = emit_line(state, key::puzzle_guess_row, LineStyle::plain,
                        {engine::upper_case(guess), std::to_string(score.in_place), std::to_string(score.elsewhere)});
  // The suffix is added to the finished line, which must hold a TextLine; any other kind of line
  // would make std::get throw.
  std::get<engine::TextLine>(line).text += suffix;
  return line;
}

CommandReply guess_view(const GameState& state, const story::PuzzleData& puzzle, const PuzzleState& current,
                        const std::string& answer) {
  CommandReply reply{{engine::TextLine{puzzle.title, LineStyle::plain},
                      emit_line(state, key::puzzle_guess_how, LineStyle::sys,
                                {std::to_string(engine::char_count(puzzle.answer.value_or("")))})},
                     false};
  for (const auto& guess : current.guesses) reply.lines.push_back(guess_row(state, guess, answer, ""));
  if (puzzle.tries) {
    const std::int64_t left = std::max<std::int64_t>(*puzzle.tries - static_cast<std::int64_t>(current.guesses.size()), 0);
    reply.lines.push_back(emit_line(state, key::puzzle_guess_left, LineStyle::sys, {std::to_string(left)}));
  }
  return reply;
}

CommandReply guess_puzzle(GameState& state, const story::PuzzleData& puzzle, std::string_view typed) {
  const std::string answer = engine::fold_text(puzzle.answer.value_or(""));
  PuzzleState current = puzzle_state_or_fresh(state, puzzle);
  const std::string guess = engine::fold_text(typed);
  // A guess that folds to nothing shows the rules and the earlier guesses. It uses up no try and
  // makes no noise.
  if (guess.empty()) return guess_view(state, puzzle, current, answer);
  // Length is compared in characters, not bytes, so an accented letter counts as one. Refusals
  // here and for a repeated guess return before anything is stored, so they cost no try.
  if (engine::char_count(guess) != engine::char_count(answer) || !all_letters(guess)) {
    return {{emit_line(state, key::puzzle_guess_length, LineStyle::err,
                       {std::to_string(engine::char_count(answer))})},
            false};
  }
  // Earlier guesses are stored folded, so the comparison with the folded input also catches a
  // repeat typed in different case.
  if (std::find(current.guesses.begin(), current.guesses.end(), guess) != current.guesses.end()) {
    return {{emit_line(state, key::puzzle_guess_again, LineStyle::sys, {guess})}, false};
  }
  CommandReply reply{{}, true};
  // The intro belongs to the first accepted move, so looking at the puzzle or mistyping beforehand
  // does not use it up.
  if (current.guesses.empty() && current.taps == 0) reply.lines = engine::run_beats(state, puzzle.intro);
  current.guesses.push_back(guess);
  add_puzzle_noise(state, puzzle);
  const auto count = static_cast<std::int64_t>(current.guesses.size());
  const std::string suffix = puzzle.tries ? " · " + std::to_string(count) + "/" + std::to_string(*puzzle.tries) : "";
  // The right answer is tested before the tries run out, so a correct guess on the last try still
  // solves the puzzle.
  if (guess == answer) {
    current.status = PuzzleStatus::solved;
    // Saving moves the local copy away, so current must not be read after this. Saving before
    // on_solve also means that those beats meet the puzzle as solved.
    save_puzzle_state(state, puzzle, std::move(current));
    auto right = emit_line(state, key::puzzle_guess_right, LineStyle::ok, {engine::upper_case(guess)});
    std::get<engine::TextLine>(right).text += suffix;
    reply.lines.push_back(std::move(right));
    reply.lines.push_back(engine::HapticLine{engine::HapticKind::success});
    engine::append(reply.lines, engine::run_beats(state, puzzle.on_solve));
    return reply;
  }
  reply.lines.push_back(guess_row(state, guess, answer, suffix));
  // The count includes the guess just made: with 6 tries, the sixth wrong guess fails the puzzle.
  // Without a limit it stays open for as long as it takes.
  if (puzzle.tries && count >= *puzzle.tries) {
    current.status = PuzzleStatus::failed;
    save_puzzle_state(state, puzzle, std::move(current));
    reply.lines.push_back(emit_line(state, key::puzzle_guess_out, LineStyle::sys));
    engine::append(reply.lines, engine::run_beats(state, puzzle.on_fail));
    return reply;
  }
  save_puzzle_state(state, puzzle, std::move(current));
  return reply;
}

}  // namespace

PuzzleState puzzle_state_or_fresh(const GameState& state, const story::PuzzleData& puzzle) {
  // The result is a copy, so changing it does not touch the game until it is saved. A fresh grid
  // takes its cells from the start rows, or has none when the puzzle gives no start.
  auto it = state.puzzles.find(puzzle.id);
  if (it != state.puzzles.end()) return it->second;
  PuzzleState fresh;
  if (puzzle.kind == "grid") fresh.cells = parse_grid_rows(puzzle.start.value_or(std::vector<std::string>{}));
  return fresh;
}

void save_puzzle_state(GameState& state, const story::PuzzleData& puzzle, PuzzleState puzzle_state) {
  state.puzzles[puzzle.id] = std::move(puzzle_state);
}

bool puzzle_offered(const GameState& state, const story::PuzzleData& puzzle) {
  // An absent list and an empty one both mean that no knowledge is needed; otherwise every listed
  // name has to be known.
  if (puzzle.requires_ && !puzzle.requires_->empty()) {
    const auto known = engine::known_names(state);
    for (const auto& name : *puzzle.requires_) {
      if (!known.count(name)) return false;
    }
  }
  return engine::marks_match(state.marks, puzzle.if_marks);
}

bool puzzle_visible(const GameState& state, const story::PuzzleData& puzzle) {
  return puzzle_offered(state, puzzle) && (!puzzle.at || *puzzle.at == state.current_host);
}

std::optional<std::vector<std::string>> name_from_marks(const story::Marks& marks) {
  auto count_mark = marks.find("nome.n");
  if (count_mark == marks.end()) return std::nullopt;
  const auto count = engine::parse_int_arg(count_mark->second);
  if (!count || *count <= 0) return std::nullopt;
  std::vector<std::string> letters;
  // With a count of "3", "a" for letter 1, nothing for letter 2 and "ob" for letter 3, the result
  // is "A", "_", "O", because only the first character of each mark is used. A count of 100 stops
  // at 64 letters.
  for (std::int64_t k = 1; k <= std::min(*count, longest_name); ++k) {
    auto it = marks.find("nome." + std::to_string(k));
    const auto points = it == marks.end() ? std::vector<char32_t>{} : engine::code_points(it->second);
    if (points.empty()) {
      letters.emplace_back("_");
      continue;
    }
    std::string first;
    json::append_utf8(first, static_cast<unsigned>(points.front()));
    letters.push_back(engine::upper_case(first));
  }
  return letters;
}

// The first pass takes out exact matches and tallies the answer letters left over; the second
// spends that tally on the remaining guess letters. For "allee" against "apple", a and the last e
// are in place, leaving p, p and l. The first l uses up the only l and counts as elsewhere, while
// the second l and the other e find nothing, so the score is 2 and 1. Letters beyond the shorter
// word are ignored.
GuessScore score_guess(std::string_view guess, std::string_view answer) {
  const auto g = engine::code_points(guess);
  const auto a = engine::code_points(answer);
  const std::size_t shared = std::min(g.size(), a.size());
  GuessScore score;
  std::map<char32_t, std::int64_t> left;
  std::vector<char32_t> kept;
  for (std::size_t i = 0; i < shared; ++i) {
    if (g[i] == a[i]) {
      ++score.in_place;
    } else {
      ++left[a[i]];
      kept.push_back(g[i]);
    }
  }
  for (const char32_t c : kept) {
    auto it = left.find(c);
    if (it == left.end() || it->second == 0) continue;
    --it->second;
    ++score.elsewhere;
  }
  return score;
}

void add_puzzle_noise(GameState& state, const story::PuzzleData& puzzle) {
  if (!puzzle.noise || !state.desktop) return;
  auto& desk = *state.desktop;
  // Noise raises the alarm only while the owner is present and has not been calmed.
  if (!desk.owner_present || desk.calmed) return;
  // The sum saturates before it is clamped, so a huge noise value cannot overflow: 95 plus 10 ends
  // at 100.
  desk.alarm = std::clamp<std::int64_t>(engine::saturating_add(desk.alarm, *puzzle.noise), 0, 100);
}

CommandReply puzzle_command(engine::CommandContext& ctx) {
  GameState& state = ctx.state;
  if (ctx.word == "puzzles") return puzzle_list(state);
  if (ctx.word == "share") return share_puzzle(state);
  // Any word other than "puzzles", "share" and "guess" is played as a tap on a grid, so a new
  // command word needs its own branch above this.
  const bool guessing = ctx.word == "guess";
  Choice choice = choose_puzzle(state, guessing ? "guess" : "grid");
  if (!choice.puzzle) return std::move(choice.refusal);
  if (guessing) return guess_puzzle(state, *choice.puzzle, ctx.arguments);
  return tap_puzzle(state, *choice.puzzle, ctx.arguments);
}

}  // namespace hv::world
