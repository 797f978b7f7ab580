#pragma once

// The small lab of the people and moves tests: a sandbox, an open chat, a
// watched folder behind a grant, a gateway behind a handshake, a closed host,
// a password host; three voices and a listener who grants access.

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/chapter_start.hpp"
#include "engine_fixture.hpp"

namespace hv::testing {

inline std::string lab_document() {
  std::ifstream in(std::string(HV_FIXTURES) + "/campaign/people/lab.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline engine::GameState lab_game() { return fixture_game(lab_document()); }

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
