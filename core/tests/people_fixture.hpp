#pragma once

// The small lab of the people and moves tests: a sandbox, an open chat, a
// watched folder behind a grant, a gateway behind a handshake, a closed host,
// a password host; three voices and a listener who grants access.

#include <initializer_list>
#include <string>

#include "campaign_fixture.hpp"

namespace hv::testing {

inline engine::GameState lab_game() {
  return engine::make_game_state(campaign_story("people/lab.json"), "fixture", story::Language::en, {});
}

// Stands the player on a host, discovered, as a test set-up.
inline void stand_on(engine::GameState& state, const std::string& key, bool owned) {
  auto& ref = state.hosts.at(key);
  ref.discovered = true;
  ref.owned = owned;
  state.current_host = key;
}

// Plays the lines in order; the answer of the last one.
inline engine::Lines play(engine::GameState& state, std::initializer_list<const char*> lines) {
  engine::Lines last;
  for (const char* line : lines) last = engine::submit_line(state, line);
  return last;
}

}  // namespace hv::testing
