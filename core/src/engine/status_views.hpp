#pragma once

// What the application's panels show, computed from the game state whenever
// it asks: the commands worth offering now and the map's nodes (the prompt is
// prompt_text of state_views.hpp). None of them changes the state.

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.hpp"

namespace hv::engine {

struct MapNode {
  std::string ip;
  std::string name;
  std::vector<std::string> links;
  std::vector<std::string> nets;
  double x = 0;
  double y = 0;
  bool discovered = false;
  bool owned = false;
  bool monitored = false;
  bool gateway = false;
  bool spreadable = false;
  bool closed = false;
  bool known_hop = false;
};

// At most nine commands, exactly as the player would type them.
std::vector<std::string> suggest_commands(const GameState& state);
std::vector<MapNode> map_nodes(const GameState& state);
// The command's price still fits before the deadline.
bool fits_before_deadline(const GameState& state, std::string_view command);

}  // namespace hv::engine
