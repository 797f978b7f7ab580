// The small arms of the executor: clear, pause, wait, rm, sudo outside the
// night shift, and the routing of reply.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/ending.hpp"
#include "engine/executor.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/people_arms.hpp"

namespace hv::engine {

CommandReply clear_command(CommandContext&) { return {}; }

CommandReply pause_command(CommandContext& ctx) {
  if (!ctx.state.story->pause) return not_yet_command(ctx);
  return {run_beats(ctx.state, ctx.state.story->pause), true};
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

namespace {

// A choice found in the choosing phase: the chapter ends, at once or after
// the last chapter's epilogue and its blackout.
CommandReply choose(GameState& state, const story::Choice& choice) {
  const auto& ending = state.story->ending;
  CommandReply reply;
  if (!ending.epilogue) {
    state.phase = Phase::won;
    reply.lines = run_beats(state, choice.beats);
    auto after = ending.after.find(state.persona.value_or("marina"));
    if (after == ending.after.end()) after = ending.after.find("marina");
    if (after != ending.after.end()) append(reply.lines, run_beats(state, after->second));
    append(reply.lines, ending_report(state));
    return reply;
  }
  state.marks["final"] = choice.id;
  const auto& before = ending.before.value_or(std::vector<story::Beat>{});
  auto blackout = std::find_if(before.begin(), before.end(), [](const auto& beat) { return beat.blackout.has_value(); });
  if (blackout != before.end()) {
    state.ending_choice = choice.id;
    reply.lines = run_beats(state, std::span<const story::Beat>(before.begin(), blackout + 1));
    return reply;
  }
  reply.lines = run_beats(state, before);
  append(reply.lines, take_choice(state, choice));
  return reply;
}

}  // namespace

CommandReply reply_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  // An open handshake and an open question have their own answers to a
  // reply; an ending choice typed while the choices are open comes first.
  if (state.sign_step) return sign_command(state, ctx.arguments, ctx.node_index, ctx.owned);
  const std::string folded = fold_answer(ctx.arguments);
  const auto choices = available_choices(state);
  const bool chooses = state.phase == Phase::choosing && find_choice(choices, folded) != nullptr;
  if (!chooses) {
    if (auto answer = reply_command(state, ctx.arguments)) return std::move(*answer);
  }
  if (state.phase != Phase::choosing) return {{emit_line(state, key::reply_none, LineStyle::sys)}, false};
  const story::Choice* choice = find_choice(choices, folded);
  if (!choice) return {{TextLine{reply_prompt(state), LineStyle::sys}}, false};
  // The story's record, not a copy, so its beats stay borrowed from the story.
  CommandReply reply = choose(state, *choice);
  reply.charge = false;
  return reply;
}

}  // namespace hv::engine
