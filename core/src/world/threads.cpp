/*
 * Lists the threads the player has opened and cancels jobs that are bound to them. Both commands
 * read the thread states kept in the game state, while titles, job names and beats come from the
 * story. Listing changes nothing. Cancelling finds a job on the current node, then lets its
 * thread's state decide between running the job's beats and answering that it is done or too late.
 */
#include "world/threads.hpp"

#include <algorithm>
#include <array>

#include "engine/beat_runner.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::world {
namespace {

namespace key = engine::key;
using engine::CommandReply;
using engine::emit_line;
using engine::emit_text;
using engine::LineStyle;
using engine::ThreadState;

struct RowLook {
  std::string_view key_name;
  LineStyle style;
};

// By thread state: open, tied, lost.
constexpr std::array<RowLook, 3> row_looks = {{
    {key::threads_row_open, LineStyle::hl},
    {key::threads_row_closed, LineStyle::ok},
    {key::threads_row_lost, LineStyle::sys},
}};

const story::ThreadData* story_thread(const story::StoryData& story, std::string_view id) {
  if (!story.threads) return nullptr;
  auto it = std::find_if(story.threads->begin(), story.threads->end(), [&](const auto& t) { return t.id == id; });
  return it == story.threads->end() ? nullptr : &*it;
}

// The first cancel entry one of whose ids names the job, with its thread's
// state; a job whose thread was never opened is no job.
const story::CancelData* find_job(const engine::GameState& state, const story::NodeData& node, std::string_view job) {
  if (job.empty()) return nullptr;
  for (const auto& entry : *node.cancels) {
    const bool named = std::any_of(entry.ids.begin(), entry.ids.end(),
                                   [&](const auto& id) { return engine::fold_text(id) == job; });
    // A named entry whose thread is not open yet does not end the search, so a later entry with
    // the same id can still match.
    if (named && state.threads.count(entry.thread)) return &entry;
  }
  return nullptr;
}

}  // namespace

std::vector<ThreadRow> thread_rows(const engine::GameState& state) {
  std::vector<ThreadRow> out;
  for (const auto& id : state.thread_order) {
    const auto* thread = story_thread(*state.story, id);
    auto it = state.threads.find(id);
    // An id is skipped when either the story or the state map does not know it, so each row has
    // both a title and a state.
    if (thread && it != state.threads.end()) out.push_back({id, thread->title, it->second});
  }
  return out;
}

CommandReply threads_command(engine::CommandContext& ctx) {
  const auto& state = ctx.state;
  const auto rows = thread_rows(state);
  if (rows.empty()) return {{emit_line(state, key::threads_none, LineStyle::sys)}, false};
  CommandReply reply{{emit_line(state, key::threads_header, LineStyle::plain)}, false};
  for (const auto& row : rows) {
    const auto& look = row_looks[static_cast<std::size_t>(row.state)];
    reply.lines.push_back(emit_line(state, look.key_name, look.style, {row.title}));
  }
  return reply;
}

CommandReply cancel_command(engine::CommandContext& ctx) {
  auto& state = ctx.state;
  // Ownership is tested before anything about jobs, so a host the player does not own reveals
  // nothing of its queue.
  if (!ctx.owned) return engine::single_line_reply(emit_text(state, key::not_owned));
  const auto& node = state.story->nodes[ctx.node_index];
  if (!node.cancels || node.cancels->empty()) return engine::single_line_reply(emit_text(state, key::cancel_nothing));
  const auto* job = find_job(state, node, engine::fold_text(ctx.arguments));
  if (!job) {
    // With no argument the message shows the "none" text in place of a job name.
    const std::string typed = ctx.arguments.empty() ? emit_text(state, key::none) : std::string(ctx.arguments);
    return engine::single_line_reply(emit_text(state, key::cancel_unknown, {typed}));
  }
  // The lookup cannot throw, because find_job returns only entries whose thread is in the map.
  switch (state.threads.at(job->thread)) {
    case ThreadState::open:
      // The thread's state is not changed here. Only the beats can tie it, so a job whose beats
      // leave it open can be cancelled again.
      return {engine::run_beats(state, job->beats), true};
    case ThreadState::tied:
      return {{emit_line(state, key::cancel_done, LineStyle::sys)}, false};
    case ThreadState::lost:
      break;
  }
  return {{emit_line(state, key::cancel_late, LineStyle::sys)}, false};
}

}  // namespace hv::world
