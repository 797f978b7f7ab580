// A person in a chat gives access: the answer, the chat kept as a memory,
// the persona it was given to; and SENTINEL waking, which a grant to a risky
// persona, a report and a careless copy all end in.

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"
#include "world/chat_checks.hpp"
#include "world/taking_hosts.hpp"

namespace hv::engine {

std::string_view first_word(std::string_view text) { return text.substr(0, text.find(' ')); }

std::vector<std::string> speakable_people(const GameState& state) {
  const auto known = known_names(state);
  std::vector<std::string> ids;
  for (const auto& person : state.story->people) {
    if (person.own.value_or(false) || (person.style && known.count(*person.style))) ids.push_back(person.id);
  }
  return ids;
}

Lines wake_sentinel(GameState& state) {
  state.attention_on = true;
  state.sentinel_seen = true;
  Lines out{HapticLine{HapticKind::warning}};
  append(out, run_beats(state, state.story->sentinel.wake));
  return out;
}

Lines grant_by_chat(GameState& state, const story::PersonData& person, std::string_view persona) {
  const auto& people = state.story->people;
  auto worn = std::find_if(people.rbegin(), people.rend(), [&](const auto& p) { return p.id == persona; });
  if (!person.lines || !person.grants || worn == people.rend() || known_names(state).count(*person.grants)) return {};
  const std::string persona_id(persona);
  const auto& success = person.lines->success;
  const auto answer = success.find(persona_id);
  Lines out{text_line(person.handle + ": " + (answer == success.end() ? std::string("ok") : answer->second),
                      LineStyle::hl)};
  state.memories.push_back({state.current_host + "/chat-" + person.id,
                            emit_text(state, key::mem_chat, {first_word(person.name)}), state.current_host,
                            {*person.grants}});
  state.persona = persona_id;
  // In the pursuit chapter the first persona stays on record.
  if (!state.marks.count("persona") || !state.story->hunt) state.marks["persona"] = persona_id;
  append(out, Lines{HapticLine{HapticKind::success}, emit_line(state, key::ask_ok, LineStyle::ok)});
  append(out, run_beats(state, person.on_grant));
  if (worn->risky.value_or(false)) {
    append(out, run_beats(state, state.story->sentinel.risky_persona));
    if (!state.attention_on) append(out, wake_sentinel(state));
    state.attention = std::clamp<std::int64_t>(saturating_add(state.attention, 40), 0, 100);
  }
  return out;
}

}  // namespace hv::engine
