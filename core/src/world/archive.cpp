/*
 * Keeps the held memories and carried echoes within the chapter's limit and runs the commands that
 * change or show them. A file key, made of a node's address, a slash and a file name, leads from a
 * held memory back to its story file and from an echo to the pieces that must be read first.
 * Carrying or forgetting an echo changes the state, then runs the story's beats, and only then
 * appends the space line, so the count shown includes what the beats did.
 */
#include "world/archive.hpp"

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::emit_line;
using engine::emit_text;
using engine::LineStyle;
using engine::TextLine;

const story::EchoData* find_echo(const story::StoryData& story, std::string_view id) {
  if (!story.echoes) return nullptr;
  auto it = std::find_if(story.echoes->begin(), story.echoes->end(), [&](const auto& echo) { return echo.id == id; });
  return it == story.echoes->end() ? nullptr : &*it;
}

bool is_carried(const GameState& state, std::string_view id) {
  return std::find(state.carried.begin(), state.carried.end(), id) != state.carried.end();
}

std::string typed_or_none(const GameState& state, std::string_view typed) {
  return typed.empty() ? emit_text(state, key::none) : std::string(typed);
}

void append_space_line(const GameState& state, engine::Lines& out) {
  if (auto line = space_line(state)) out.push_back(std::move(*line));
}

CommandReply refusal(const GameState& state, std::string_view key_name, LineStyle style, engine::Args args = {}) {
  return {{emit_line(state, key_name, style, args)}, false};
}

// A held memory answers to the folded name of its file or its folded title.
bool memory_named(const GameState& state, const engine::MemoryRecord& memory, std::string_view name) {
  // A key without a story file is no failure here: the memory can still be found by its title.
  if (const auto* file = file_of_key(*state.story, memory.key); file && engine::fold_text(file->name) == name) {
    return true;
  }
  return engine::fold_text(memory.title) == name;
}

CommandReply forget_echo(GameState& state, const story::EchoData& echo) {
  // `carried` holds ids only, so the echo's own data outlives this erasure and its title and beats
  // can still be read.
  std::erase(state.carried, echo.id);
  CommandReply reply{{emit_line(state, key::forget_echo, LineStyle::err, {echo.title})}, true};
  append(reply.lines, engine::run_beats(state, echo.on_forget));
  append_space_line(state, reply.lines);
  return reply;
}

CommandReply forget_memory(GameState& state, engine::MemoryRecord memory) {
  // The record is taken by value because the caller passes an element of this same list; a
  // reference would dangle once the element is erased, and its key, knowledge and title are needed
  // below.
  std::erase_if(state.memories, [&](const auto& held) { return held.key == memory.key; });
  // The conclusions stay known without the file.
  state.learned.insert(memory.knowledge.begin(), memory.knowledge.end());
  CommandReply reply{{emit_line(state, key::forget_memory, LineStyle::err, {memory.title}),
                      TextLine{"› " + emit_text(state, key::forget_kept), LineStyle::ruri}},
                     true};
  if (const auto* file = file_of_key(*state.story, memory.key); file && file->forget) {
    reply.lines.push_back(TextLine{"› " + *file->forget, LineStyle::ruri});
  }
  append_space_line(state, reply.lines);
  return reply;
}

}  // namespace

std::int64_t echo_weight(const GameState& state, const story::EchoData& echo) {
  // `free` is tested before `lighter`, so an echo of size 3 with a lighter size of 1 weighs 0 when
  // both sets of marks hold. Without `free` marks the echo is never weightless by this test.
  if (echo.free && engine::marks_match(state.marks, echo.free)) return 0;
  if (echo.lighter && engine::marks_match(state.marks, echo.lighter->marks)) return echo.lighter->size;
  return echo.size;
}

std::int64_t space_used(const GameState& state) {
  // Each memory takes one unit whatever its file: three memories and echoes weighing 2 and 0 use
  // 5. The sum saturates, so huge story values cannot wrap it round.
  auto used = static_cast<std::int64_t>(state.memories.size());
  for (const auto* echo : engine::carried_echoes(state)) used = engine::saturating_add(used, echo_weight(state, *echo));
  return used;
}

std::optional<engine::OutputLine> space_line(const GameState& state) {
  const auto& limit = state.story->memory_limit;
  if (!limit) return std::nullopt;
  return emit_line(state, key::space_now, LineStyle::sys, {std::to_string(space_used(state)), std::to_string(*limit)});
}

std::vector<std::pair<std::string, const story::FileData*>> memory_choices(const std::vector<story::NodeData>& nodes) {
  std::vector<std::pair<std::string, const story::FileData*>> out;
  for (const auto& node : nodes) {
    // The pointers refer into the caller's nodes and hold only while that list stays alive and
    // unchanged.
    for (const auto& file : node.files) out.emplace_back(engine::memory_path(node.ip, file.name), &file);
  }
  return out;
}

const story::FileData* file_of_key(const story::StoryData& story, std::string_view key_text) {
  for (const auto& node : story.nodes) {
    if (key_text.size() <= node.ip.size() || key_text.compare(0, node.ip.size(), node.ip) != 0 ||
        key_text[node.ip.size()] != '/') {
      continue;
    }
    const std::string_view name = key_text.substr(node.ip.size() + 1);
    for (const auto& file : node.files) {
      if (file.name == name) return &file;
    }
  }
  return nullptr;
}

std::vector<std::string> echo_pieces(const story::StoryData& story, std::string_view echo_id) {
  std::vector<std::string> out;
  for (const auto& node : story.nodes) {
    for (const auto& file : node.files) {
      if (file.fragment == echo_id) out.push_back(engine::memory_path(node.ip, file.name));
    }
  }
  return out;
}

CommandReply carry_command(CommandContext& ctx) {
  GameState& state = ctx.state;
  const auto& story = *state.story;
  // A chapter without echoes answers as if the command did not exist.
  if (!story.echoes) return refusal(state, key::unknown, LineStyle::err, {"carry"});
  const std::string name = engine::lower_case(ctx.arguments);
  const story::EchoData* echo = find_echo(story, name);
  if (!echo) return refusal(state, key::carry_unknown, LineStyle::err, {typed_or_none(state, ctx.arguments)});
  if (is_carried(state, echo->id)) return refusal(state, key::carry_already, LineStyle::sys, {echo->title});

  const auto pieces = echo_pieces(story, echo->id);
  const auto read = std::count_if(pieces.begin(), pieces.end(), [&](const auto& p) { return state.first_reads.count(p); });
  // An echo with no pieces passes, since 0 is not below 0; with two of three pieces read, the
  // reply names both numbers and nothing changes.
  if (static_cast<std::size_t>(read) < pieces.size()) {
    return {{TextLine{"› " + emit_text(state, key::carry_missing,
                                       {name, std::to_string(read), std::to_string(pieces.size())}),
                      LineStyle::ruri}},
            false};
  }
  const std::int64_t weight = echo_weight(state, *echo);
  // The limit itself may be reached: 7 used plus a weight of 3 fits in 10, a weight of 4 does not.
  // Without a limit there is no check.
  if (story.memory_limit && engine::saturating_add(space_used(state), weight) > *story.memory_limit) {
    return {{emit_line(state, key::carry_full, LineStyle::err, {echo->title, std::to_string(weight)}),
             emit_line(state, key::space_forget_hint, LineStyle::sys)},
            false};
  }
  // The echo is added before its beats run, so they and the closing space line see it as carried.
  state.carried.push_back(echo->id);
  CommandReply reply{{engine::ProgressLine{emit_text(state, key::progress_carry), 1.4},
                      engine::HapticLine{engine::HapticKind::light},
                      emit_line(state, key::carry_ok, LineStyle::hl, {echo->title})},
                     true};
  append(reply.lines, engine::run_beats(state, echo->on_carry));
  append_space_line(state, reply.lines);
  return reply;
}

CommandReply forget_command(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (!state.story->memory_limit) return refusal(state, key::forget_never, LineStyle::err);
  const std::string name = engine::fold_text(ctx.arguments);
  // An empty name is refused before the searches, where it could match a title that folds to
  // nothing.
  if (name.empty()) return refusal(state, key::forget_usage, LineStyle::err);
  // Echoes are searched before memories, so a name that fits both forgets the echo. Returning from
  // inside either loop matters, because the call erases from the held lists.
  for (const auto* echo : engine::carried_echoes(state)) {
    if (echo->id == name || engine::fold_text(echo->title) == name) return forget_echo(state, *echo);
  }
  for (const auto& memory : state.memories) {
    if (memory_named(state, memory, name)) return forget_memory(state, memory);
  }
  return refusal(state, key::forget_unknown, LineStyle::err, {ctx.arguments});
}

CommandReply show_command(CommandContext& ctx) {
  GameState& state = ctx.state;
  const std::string name = engine::fold_text(ctx.arguments);
  auto held = std::find_if(state.memories.begin(), state.memories.end(),
                           [&](const auto& memory) { return memory_named(state, memory, name); });
  // A held memory whose key leads to no story file gets the same refusal as a name that matches
  // nothing.
  const story::FileData* file = held == state.memories.end() ? nullptr : file_of_key(*state.story, held->key);
  if (!file) return refusal(state, key::show_unknown, LineStyle::err, {typed_or_none(state, ctx.arguments)});
  if (state.story->shows) {
    for (const auto& show : *state.story->shows) {
      // The first entry that fits wins, in story order. Only the file's name is compared, not its
      // node, so files of the same name on two hosts share their scenes.
      if (show.file != file->name || !engine::marks_match(state.marks, show.if_marks)) continue;
      // Without `awake` the entry fits whether attention is on or off.
      if (show.awake && *show.awake != state.attention_on) continue;
      return {engine::run_beats(state, show.beats), true};
    }
  }
  return refusal(state, key::show_nobody, LineStyle::sys);
}

}  // namespace hv::world
