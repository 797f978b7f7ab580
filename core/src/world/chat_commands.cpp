// Ruri's social engineering: `inspect` tells her what stands between her and
// the current host, `impersonate` makes her write as someone whose writing she
// has read, and `ask` sends a request in the host's chat under that persona.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/chat_checks.hpp"
#include "world/hunt.hpp"
#include "world/people_arms.hpp"
#include "world/taking_hosts.hpp"

namespace hv::engine {
namespace {

const story::PersonData* person_with_id(const GameState& state, std::string_view id) {
  const auto& people = state.story->people;
  auto it = std::find_if(people.begin(), people.end(), [&](const auto& p) { return p.id == id; });
  // The pointer refers into the story's own list; callers must handle nullptr for an id nobody
  // has.
  return it == people.end() ? nullptr : &*it;
}

OutputLine chat_line(const story::PersonData& person, std::string_view text) {
  return text_line(person.handle + ": " + std::string(text), LineStyle::hl);
}

Lines host_defenses(const GameState& state, std::size_t node_index) {
  const auto& node = state.story->nodes[node_index];
  Lines out{text_line(node.name + " (" + state.current_host + ")", LineStyle::plain)};
  const bool met = defense_met(state, node);
  if (!node.defense) {
    out.push_back(emit_line(state, key::inspect_none, LineStyle::ok));
  } else {
    const std::string access = emit_text(state, met ? key::inspect_access : key::inspect_no_access);
    out.push_back(emit_line(state, key::inspect_defense, met ? LineStyle::ok : LineStyle::err,
                            {node.defense->label, access}));
    // The hint appears only while the defense still holds, since it is of no use once access is
    // there.
    if (!met && node.defense->hint) out.push_back(text_line("  " + *node.defense->hint, LineStyle::sys));
  }
  if (node.monitored.value_or(false)) out.push_back(emit_line(state, key::inspect_monitored, LineStyle::err));
  // A challenge takes precedence: its hint is shown even if the defense is not met, and it
  // replaces the spread hint, which needs the defense met.
  if (node.challenge) {
    out.push_back(emit_line(state, key::inspect_sign_hint, LineStyle::sys));
  } else if (met) {
    out.push_back(emit_line(state, key::inspect_spread_hint, LineStyle::sys));
  }
  return out;
}

// The opening of a request under a persona: to whom, as whom, and the text
// the listener reads.
Lines request_lines(const GameState& state, const story::PersonData& listener, const story::PersonData& persona,
                    std::string_view shown) {
  return {emit_line(state, key::ask_as, LineStyle::hl, {listener.handle, persona.handle}),
          text_line("  " + std::string(shown), LineStyle::hl)};
}

CommandReply anonymous_request(GameState& state, const story::PersonData& listener) {
  // Reads the listener's lines without a check; ask_arm has already turned away a listener who has
  // none.
  CommandReply reply{{emit_line(state, key::ask_anon, LineStyle::hl, {listener.handle}),
                      ProgressLine{emit_text(state, key::progress_wait), 1.4},
                      chat_line(listener, listener.lines->no_persona)},
                     true};
  // Asking without a persona always counts as a flagged attempt, in the same count as badly styled
  // requests, so one of each is enough for a report.
  append(reply.lines, report_attempt(state, listener));
  return reply;
}

// A request under a persona that is not Ruri herself.
CommandReply borrowed_request(GameState& state, const story::PersonData& listener, const story::PersonData& persona,
                              std::string_view message) {
  const std::string& id = persona.id;
  // A persona with a voice sends the player's own message, which is then judged. One without a
  // voice sends a prepared text, and the message is ignored.
  const bool voiced = persona.voice.has_value();
  // Nothing is sent yet: the player is asked to write the message, and no attempt is counted.
  if (voiced && message.empty()) {
    return {{emit_line(state, key::ask_write, LineStyle::sys, {listener.id, first_word(persona.name)})}, false};
  }
  const auto known = known_names(state);
  const ProgressLine waiting{emit_text(state, key::progress_wait), 1.6};
  // Being caught comes before style and trust, so even a perfect message ends here. Only the beats
  // of the catch run; report_attempt is not called.
  if (const auto* caught = find_catch(listener.catches, id, known)) {
    CommandReply reply{request_lines(state, listener, persona, voiced ? message : persona.pitch.value_or("")), true};
    reply.lines.push_back(waiting);
    reply.lines.push_back(HapticLine{HapticKind::warning});
    append(reply.lines, run_beats(state, caught->beats));
    return reply;
  }
  bool style_right = false;
  std::string shown(message);
  if (voiced) {
    style_right = voice_rule_ok(message, *persona.voice);
  } else {
    // Without a voice, the style is right when the name in `style` is among the known names. An
    // unset `style` is therefore always wrong, and the `stiff` text is sent instead of `pitch`.
    style_right = persona.style && known.count(*persona.style);
    shown = (style_right ? persona.pitch : persona.stiff).value_or("");
  }
  CommandReply reply{request_lines(state, listener, persona, shown), true};
  const auto& trusts = listener.trusts;
  const bool trusted = trusts && std::find(trusts->begin(), trusts->end(), id) != trusts->end();
  // Right voice and trusted persona, but none of the wanted words: the listener answers off topic
  // and the attempt is not counted. This has to come before the branches below, which would
  // otherwise go on to the doubt or the grant.
  if (voiced && style_right && trusted && !wants_mentioned(message, listener)) {
    reply.lines.push_back(ProgressLine{emit_text(state, key::progress_wait), 1.2});
    reply.lines.push_back(
        chat_line(listener, persona_line(listener.lines->off_topic, id).value_or(std::string(unknown_mark))));
    reply.lines.push_back(text_line("› " + emit_text(state, key::ask_no_request, {listener.id}), LineStyle::ruri));
    return reply;
  }
  reply.lines.push_back(waiting);
  // Wrong style and missing trust get the same answer, so the reply does not tell the player which
  // one failed. Both are flagged.
  if (!style_right || !trusted) {
    reply.lines.push_back(chat_line(listener, listener.lines->bad_style));
    append(reply.lines, report_attempt(state, listener));
  } else if (listener.doubt && listener.doubt->persona == id && known.count(listener.doubt->when)) {
    // The doubt belongs to one persona and starts once its `when` name is known; its beats then
    // take the place of the grant.
    append(reply.lines, run_beats(state, listener.doubt->beats));
  } else {
    append(reply.lines, grant_by_chat(state, listener, id));
  }
  return reply;
}

}  // namespace

CommandReply inspect_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  // A file name is handled before ownership is looked at, so files can be inspected on owned hosts
  // too.
  if (!ctx.arguments.empty()) return world::inspect_file_command(state, ctx.arguments, ctx.node_index, ctx.owned);
  if (ctx.owned) return {{emit_line(state, key::inspect_owned, LineStyle::sys)}, true};
  return {host_defenses(state, ctx.node_index), true};
}

CommandReply impersonate_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  const std::string wanted = lower_case(fold_text(ctx.arguments));
  const auto& people = state.story->people;
  auto person = std::find_if(people.begin(), people.end(), [&](const auto& p) {
    // Someone with neither a style nor the `own` flag cannot be impersonated and gets the same
    // answer as an unknown id. Only ids are compared, not names or handles.
    return p.id == wanted && (p.style || p.own.value_or(false));
  });
  if (person == people.end()) {
    const auto ids = speakable_people(state);
    if (ids.empty()) return single_line_reply(emit_text(state, key::imp_unknown_none));
    return single_line_reply(emit_text(state, key::imp_unknown, {join_texts(ids, ", ")}));
  }
  // The choice stays in the state and is what ask_arm reads later; a failed lookup above leaves
  // the former persona in place.
  state.impersonating = person->id;
  if (person->own.value_or(false)) {
    return {{emit_line(state, key::imp_self, LineStyle::ok, {person->handle}),
             text_line("› " + emit_text(state, key::imp_self_ruri), LineStyle::ruri)},
            true};
  }
  CommandReply reply{{emit_line(state, key::imp_ok, LineStyle::ok, {person->handle})}, true};
  // Only a warning: the persona is already set. If it has no voice, requests under it go out with
  // the stiff text until the style is known.
  if (person->style && !known_names(state).count(*person->style)) {
    reply.lines.push_back(text_line("› " + emit_text(state, key::imp_no_style, {first_word(person->name)}), LineStyle::ruri));
  }
  return reply;
}

CommandReply ask_arm(CommandContext& ctx) {
  GameState& state = ctx.state;
  // Both conditions are needed: a host that is not owned gives the same answer as one without a
  // chat.
  if (!ctx.owned || !state.story->nodes[ctx.node_index].chat.value_or(false)) {
    return single_line_reply(emit_text(state, key::ask_no_chat));
  }
  const auto words = split_words(ctx.arguments);
  const std::string target = words.empty() ? std::string() : lower_case(words.front());
  std::string message;
  // The first word is the listener and the rest are joined with single spaces: "Guard open the
  // door" gives the target "guard" and the message "open the door".
  for (std::size_t i = 1; i < words.size(); ++i) message += (i > 1 ? " " : "") + std::string(words[i]);
  message = std::string(trim_white_space(message));
  const auto* listener = person_with_id(state, target);
  // From here on the listener is known to have lines and a grant, which the request functions rely
  // on without checking again.
  if (!listener || !listener->lines || !listener->grants) {
    std::vector<std::string> ids;
    for (const auto& p : state.story->people) {
      if (p.grants) ids.push_back(p.id);
    }
    return single_line_reply(emit_text(state, key::ask_no_target, {join_texts(ids, ", ")}));
  }
  // Once the grant is known the listener just says so, before any persona is considered, so
  // repeating the request cannot raise the report count.
  if (known_names(state).count(*listener->grants)) return {{chat_line(*listener, listener->lines->already)}, true};
  // An id that matches nobody ends up like no persona at all: the request is anonymous.
  const auto* persona = state.impersonating ? person_with_id(state, *state.impersonating) : nullptr;
  if (!persona) return anonymous_request(state, *listener);
  if (persona->own.value_or(false)) {
    CommandReply reply{{emit_line(state, key::ask_as, LineStyle::hl, {listener->handle, persona->handle}),
                        ProgressLine{emit_text(state, key::progress_wait), 1.6}},
                       true};
    // Writing as herself skips the voice, trust and report steps; the typed message plays no part
    // and the story's beats give the whole answer.
    append(reply.lines, run_beats(state, listener->as_self));
    return reply;
  }
  return borrowed_request(state, *listener, *persona, message);
}

}  // namespace hv::engine
