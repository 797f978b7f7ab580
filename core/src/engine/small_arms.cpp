// The small arms of the executor: clear, pause, wait, rm, sudo outside the
// night shift, and the routing of reply.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/executor.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {

CommandReply clear_command(CommandContext&) { return {}; }

CommandReply pause_command(CommandContext& ctx) {
  if (!ctx.state.story->pause) return not_yet_command(ctx);
  return {run_beats(ctx.state, ctx.state.story->pause), true};
}

CommandReply wait_arm(CommandContext& ctx) {
  // The typed wait of a chapter that ends at its deadline opens the ending;
  // that flow is not part of the game yet.
  if (ctx.state.story->deadline_ends.value_or(false)) return not_yet_command(ctx);
  return {{TextLine{"› " + emit_text(ctx.state, key::wait_never), LineStyle::ruri}}, false};
}

CommandReply rm_command(CommandContext& ctx) {
  const auto words = split_words(ctx.arguments);
  std::string_view target = "/";
  bool forceful = false;
  for (const auto word : words) {
    if (word.front() == '-') {
      forceful = forceful || word.find_first_of("rf") != std::string_view::npos;
    } else {
      target = word;
    }
  }
  const std::string name(target);
  if (!forceful && target != "*" && target != "/") {
    return single_line_reply(emit_text(ctx.state, key::bug_rm_denied, {name}));
  }
  return {{ProgressLine{"rm", 1.4}, emit_line(ctx.state, key::bug_rm_readonly, LineStyle::err, {name}),
           TextLine{"› " + emit_text(ctx.state, key::bug_rm_ruri), LineStyle::ruri}},
          false};
}

CommandReply sandbox_sudo(CommandContext& ctx) {
  CommandReply reply{{emit_line(ctx.state, key::bug_sudo_prompt, LineStyle::plain),
                      emit_line(ctx.state, key::bug_sudo_denied, LineStyle::err)},
                     false};
  if (ctx.state.attention_on) {
    reply.lines.push_back(TextLine{"[SENTINEL] " + emit_text(ctx.state, key::bug_sudo_sentinel), LineStyle::sentinel});
  } else {
    reply.lines.push_back(TextLine{"› " + emit_text(ctx.state, key::bug_sudo_ruri), LineStyle::ruri});
  }
  return reply;
}

CommandReply reply_arm(CommandContext& ctx) {
  // An open handshake, an open question and the ending choices each have
  // their own answer to a reply; none of those is part of the game yet.
  if (ctx.state.sign_step || ctx.state.ask || ctx.state.phase == Phase::choosing) return not_yet_command(ctx);
  return {{emit_line(ctx.state, key::reply_none, LineStyle::sys)}, false};
}

}  // namespace hv::engine
