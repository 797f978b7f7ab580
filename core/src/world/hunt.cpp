/*
 * Answers the commands of the pursuit from the story's hunt, sweep and send data. The hunter's
 * position is not stored as a step: hunt_progress counts the steps carried out, and it is read
 * against the list of steps whose marks hold at that moment. `trace` only reads the state, while
 * `send` and inspecting a file can run beats, and a successful `send` also finishes the chapter.
 */
#include "world/hunt.hpp"

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/chapter_outcome.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/host_files.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::CommandReply;
using engine::emit_line;
using engine::emit_text;
using engine::GameState;
using engine::LineStyle;
using engine::TextLine;

std::string two_digits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Minutes become hours and minutes, so 125 gives "02:05". A negative time shows as "00:00", and
// hours do not wrap at 24.
std::string clock_of(std::int64_t minute) {
  const std::int64_t at = std::max<std::int64_t>(minute, 0);
  return two_digits(at / 60) + ":" + two_digits(at % 60);
}

std::string joined(const std::vector<std::string>& parts) { return engine::join_texts(parts, ", "); }

// The names of hosts by key, skipping keys the host index does not hold.
std::vector<std::string> node_names(const GameState& state, const std::vector<std::string>& keys) {
  std::vector<std::string> out;
  for (const auto& host : keys) {
    if (const auto* node = engine::host_node(state, host)) out.push_back(node->name);
  }
  return out;
}

// The next move is shown if it can be foreseen. Otherwise a line says it is unknown, but only
// while steps remain; after the last one neither line appears.
CommandReply hunt_trace(const GameState& state, const HuntLine& line) {
  CommandReply reply{{emit_line(state, key::trace_now, LineStyle::hl, {line.who, line.status})}, true};
  if (line.next) {
    reply.lines.push_back(TextLine{*line.next, LineStyle::sys});
  } else if (state.hunt_progress < static_cast<std::int64_t>(active_hunt_steps(state).size())) {
    reply.lines.push_back(emit_line(state, key::trace_unknown, LineStyle::sys));
  }
  if (!state.closed_hosts.empty()) {
    std::vector<std::string> keys(state.closed_hosts.begin(), state.closed_hosts.end());
    // Sorting by key gives the closed hosts a fixed order, whatever order the container holds them
    // in.
    std::sort(keys.begin(), keys.end());
    reply.lines.push_back(emit_line(state, key::trace_closed, LineStyle::err, {joined(node_names(state, keys))}));
  }
  return reply;
}

CommandReply sweep_trace(const GameState& state) {
  const auto names = node_names(state, state.swept);
  CommandReply reply{
      {emit_line(state, key::trace_lethe, LineStyle::hl, {names.empty() ? emit_text(state, key::none) : joined(names)})},
      true};
  if (!state.faded.empty()) {
    std::vector<std::string> parts;
    // The text key is built from the entry, so each value put into faded needs its own "fade."
    // text.
    for (const auto& part : state.faded) parts.push_back(emit_text(state, "fade." + part));
    reply.lines.push_back(emit_line(state, key::trace_faded, LineStyle::err, {joined(parts)}));
  }
  return reply;
}

}  // namespace

// The pointers lead into the story's own steps and last only as long as those do. Marks can change
// during play, so the list is built afresh on each call.
std::vector<const story::HuntStep*> active_hunt_steps(const GameState& state) {
  std::vector<const story::HuntStep*> out;
  if (!state.story->hunt) return out;
  for (const auto& step : state.story->hunt->steps) {
    if (engine::marks_match(state.marks, step.if_marks)) out.push_back(&step);
  }
  return out;
}

std::optional<HuntLine> hunt_next_line(const GameState& state) {
  const auto& hunt = state.story->hunt;
  if (!hunt) return std::nullopt;
  const auto steps = active_hunt_steps(state);
  const auto count = static_cast<std::int64_t>(steps.size());
  // Marks may change so that fewer steps are active than were carried out;
  // the last active one then stands for where the hunter is.
  const std::int64_t done = std::min(state.hunt_progress, count);
  // With two steps done, the status is that of steps[1] and the next move is steps[2]. With none
  // done there is no step to index, so the idle text is used.
  HuntLine line{hunt->who, done > 0 ? steps[static_cast<std::size_t>(done - 1)]->status : hunt->idle, std::nullopt};
  if (hunt->foresee && engine::known_names(state).count(*hunt->foresee) && state.hunt_progress < count) {
    const auto* next = steps[static_cast<std::size_t>(std::max<std::int64_t>(state.hunt_progress, 0))];
    // The shift moves the planned time: a step at 130 with a shift of 15 is announced for 145,
    // shown as "02:25".
    line.next = emit_text(state, key::hunt_next,
                          {clock_of(engine::saturating_add(next->at, state.hunt_shift)), next->status});
  }
  return line;
}

std::vector<std::string> target_names(const std::vector<story::SendTarget>& targets) {
  std::vector<std::string> out;
  for (const auto& target : targets) out.push_back(target.id);
  return out;
}

std::optional<std::string> proofs_mark(const story::Marks& marks) {
  auto it = marks.find("provas");
  if (it == marks.end()) return std::nullopt;
  return it->second;
}

bool node_has_file(const story::NodeData& node, std::string_view name) {
  return std::any_of(node.files.begin(), node.files.end(), [&](const auto& file) { return file.name == name; });
}

// A hunt takes precedence over a sweep, which is reported only once it has started.
CommandReply trace_command(engine::CommandContext& ctx) {
  const GameState& state = ctx.state;
  if (auto line = hunt_next_line(state)) return hunt_trace(state, *line);
  if (state.story->sweep && state.sweep_start) return sweep_trace(state);
  return engine::single_line_reply(emit_text(state, key::trace_nobody));
}

// In a story without `send` the command answers like an unknown one. The place is checked before
// ownership, so on the wrong host the player is told where to go first. Nothing changes in the
// state until the destination and the proofs have been checked.
CommandReply send_command(engine::CommandContext& ctx) {
  GameState& state = ctx.state;
  const auto& send = state.story->send;
  if (!send) return engine::single_line_reply(emit_text(state, key::unknown, {"send"}));
  if (state.current_host != send->at) {
    const auto* server = engine::host_node(state, send->at);
    return engine::single_line_reply(emit_text(state, key::send_not_here, {server ? server->name : send->at}));
  }
  if (!ctx.owned) return engine::single_line_reply(emit_text(state, key::not_owned));
  const std::string destination = engine::fold_text(ctx.arguments);
  // Only the typed text is folded, so target ids in the story must already be written in folded
  // form.
  auto target = std::find_if(send->targets.begin(), send->targets.end(),
                             [&](const auto& candidate) { return candidate.id == destination; });
  if (target == send->targets.end()) {
    return engine::single_line_reply(emit_text(state, key::send_usage, {joined(target_names(send->targets))}));
  }
  const std::int64_t here = engine::count_proofs(state);
  // Proofs brought from before do not suffice: without at least one from this chapter nothing is
  // sent.
  if (here <= 0) return {engine::run_beats(state, send->nothing), false};
  // A missing or unreadable mark counts as 0. With 3 brought along and 2 found here, the success
  // line gives 5 and the line after it names the 2 and the 3.
  const std::int64_t archive = engine::parse_int_arg(proofs_mark(state.start_marks).value_or("")).value_or(0);
  const std::int64_t total = engine::saturating_add(archive, here);
  const auto& table = *state.text;
  CommandReply reply{{engine::ProgressLine{emit_text(state, key::progress_send), 2.0},
                      TextLine{engine::text_count(table, key::send_ok, total, {std::to_string(total), target->label}),
                               LineStyle::ok}},
                     true};
  if (archive > 0) {
    reply.lines.push_back(TextLine{
        engine::text_count(table, key::send_brought, here, {std::to_string(here), std::to_string(archive)}),
        LineStyle::sys});
  }
  append(reply.lines, engine::run_beats(state, target->beats));
  // The outcome goes by the target's id and comes after the target's beats, so its lines close the
  // reply.
  append(reply.lines, engine::finish_with_outcome(state, target->id));
  return reply;
}

CommandReply inspect_file_command(GameState& state, std::string_view name, std::size_t node_index, bool owned) {
  if (!owned) return engine::single_line_reply(engine::check_owned(state, node_index));
  const auto& node = state.story->nodes[node_index];
  auto found = std::find_if(node.files.begin(), node.files.end(), [&](const auto& file) {
    return file.name == name && engine::file_visible(state, file);
  });
  if (found == node.files.end()) return engine::single_line_reply(emit_text(state, key::read_not_found, {name}));
  const story::FileData& file = *found;
  // Bait is answered before anything else about the file, so its meta text and on_inspect beats
  // are passed over. Unlike reading it, this does not raise outcome_count.
  if (file.bait) return {{emit_line(state, key::inspect_bait, LineStyle::err, {file.name, *file.bait})}, true};
  CommandReply reply{{}, true};
  // Without reading levels the beats are handed on at each inspection that finds meta text; with
  // them, only at the first.
  if (!state.story->reading) {
    if (!file.meta) {
      reply.lines.push_back(emit_line(state, key::inspect_file, LineStyle::ok, {file.name}));
      return reply;
    }
    reply.lines.push_back(TextLine{file.name + " · " + *file.meta, LineStyle::ok});
    append(reply.lines, engine::run_beats(state, file.on_inspect));
    return reply;
  }
  // The prefix keeps this entry apart from the bare path in the same set, which `read` uses to
  // mark a file as read. Inspecting a file must not make it count as read.
  const std::string seen = "inspect:" + engine::memory_path(state.current_host, file.name);
  const bool first = state.used_commands.insert(seen).second;
  reply.lines.push_back(TextLine{file_meta_rows(state, file), LineStyle::ok});
  if (file.meta) reply.lines.push_back(TextLine{"  " + *file.meta, LineStyle::sys});
  if (first) append(reply.lines, engine::run_beats(state, file.on_inspect));
  return reply;
}

}  // namespace hv::world
