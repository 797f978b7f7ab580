/*
 * Derives from the game state the commands to offer and the nodes of the map, changing nothing.
 * `suggest_commands` first settles the special situations (a restart question, a pending ending
 * choice, a finale), then gathers candidates by phase. During play `while_playing` builds them
 * through helpers that append to one list. Commands that would run past the deadline are then
 * dropped and the list is cut at nine, so the order of appending decides which ones survive.
 */
#include "engine/status_views.hpp"

#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/ending.hpp"
#include "engine/line_processor.hpp"
#include "engine/numbers.hpp"
#include "engine/saved_game.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {
namespace {

using Commands = std::vector<std::string>;

constexpr std::size_t most_suggestions = 9;
// Reads and links have their own caps, so a host with many files or neighbours cannot fill all
// nine places.
constexpr std::size_t most_reads = 3;
constexpr std::size_t most_links = 3;
// The commands whose price can run past the deadline; others always fit.
constexpr std::string_view timed_words[] = {"ls",      "read",    "scan",        "look", "hide",
                                            "watch",   "inspect", "windows",     "impersonate"};

// A typed question gets "reply " with its blank, ready for the player's own words; a question with
// choices gets one complete line for each.
Commands question_replies(const story::AskData& ask) {
  if (ask.typed) return {"reply "};
  Commands out;
  for (const auto& choice : ask.choices) out.push_back("reply " + choice.id);
  return out;
}

std::optional<Commands> finale_suggestion(const GameState& state) {
  if (!state.finale) return std::nullopt;
  const story::Choice* choice = story_choice(state, *state.finale);
  const story::Finale* stage = choice && choice->finale ? &*choice->finale : nullptr;
  // Follows `then` once for each stage passed, so stage 2 lands on the third link. If the chain
  // ends first, the pointer is null and the ordinary suggestions apply.
  for (std::size_t i = 0; i < state.finale_stage && stage; ++i) stage = stage->then.get();
  if (!stage || stage->commands.empty()) return std::nullopt;
  return Commands{stage->commands.front()};
}

Commands after_play(const GameState& state) {
  const auto& story = *state.story;
  switch (state.phase) {
    case Phase::prologue: {
      Commands out;
      // A negative index becomes 0 before the cast to unsigned; an index past the last question
      // gives no suggestions.
      const auto index = static_cast<std::size_t>(std::max<std::int64_t>(state.prologue_index, 0));
      if (story.prologue && index < story.prologue->questions.size()) {
        for (const auto& answer : story.prologue->questions[index].answers) out.push_back(answer.text);
      }
      return out;
    }
    case Phase::choosing: {
      Commands out;
      for (const auto* choice : available_choices(state)) out.push_back("reply " + choice->id);
      return out;
    }
    case Phase::won:
      if (story.ending.credits.value_or(false)) {
        Commands out;
        // The save is built only to learn whether there is one: "ending" is offered once the
        // ending mark is above 0.
        if (ending_save(state)) out.push_back("ending");
        for (const char* word : {"credits", "chapter 1", "achievements"}) out.emplace_back(word);
        return out;
      }
      return story.next ? Commands{"next", "restart"} : Commands{"restart"};
    case Phase::lost:
      return state.checkpoint ? Commands{"retry", "restart"} : Commands{"restart"};
    case Phase::playing:
      break;
  }
  return {};
}

bool remembered(const GameState& state, std::string_view path) {
  return std::any_of(state.memories.begin(), state.memories.end(), [&](const auto& m) { return m.key == path; });
}

void chat_suggestions(const GameState& state, Commands& out) {
  const auto& people = state.story->people;
  auto granting = std::find_if(people.begin(), people.end(), [](const auto& p) { return p.grants.has_value(); });
  // Chat is offered only for the first person who grants a name, and only until the player knows
  // that name.
  if (granting == people.end() || known_names(state).count(*granting->grants)) return;
  if (!state.impersonating) {
    for (const auto& person : people) {
      if (person.own.value_or(false) || person.style) out.push_back("impersonate " + person.id);
    }
    return;
  }
  auto as = std::find_if(people.begin(), people.end(), [&](const auto& p) { return p.id == *state.impersonating; });
  // The line ends in a blank when the impersonated person has a voice, so the player can type on;
  // otherwise it is complete.
  out.push_back("ask " + granting->id + (as != people.end() && as->voice ? " " : ""));
}

void desktop_suggestions(const GameState& state, Commands& out) {
  const auto* desk = chapter_desktop(*state.story);
  if (!desk || !state.desktop || !desktop_host_owned(state)) return;
  // Vision 1 offers the window list and watching; vision 2 adds a look at the last entry of the
  // open list.
  if (state.desktop->vision > 0) {
    out.emplace_back("windows");
    out.emplace_back("watch");
  }
  if (state.desktop->vision > 1 && !state.desktop->open.empty()) {
    auto app = std::find_if(desk->apps.begin(), desk->apps.end(),
                            [&](const auto& a) { return a.id == state.desktop->open.back(); });
    if (app != desk->apps.end()) out.push_back("look " + app->name);
  }
}

void owned_suggestions(const GameState& state, const story::NodeData& node, Commands& out) {
  const std::string& here = state.current_host;
  if (!state.used_commands.count("ls:" + here)) out.emplace_back("ls");
  std::size_t reads = 0;
  for (const auto& file : node.files) {
    if (reads == most_reads) break;
    if (!file_visible(state, file) || (file.hidden.value_or(false) && !state.hidden_skill)) continue;
    // Skipped files do not count toward the cap: with five visible files and the first two
    // remembered, the other three are offered.
    if (remembered(state, memory_path(here, file.name))) continue;
    out.push_back("read " + file.name);
    ++reads;
  }
  out.emplace_back("scan");
  if (node.chat.value_or(false)) chat_suggestions(state, out);
  if (state.attention_on && node.monitored.value_or(false) && !state.hidden_hosts.count(here)) out.emplace_back("hide");
  desktop_suggestions(state, out);
}

void foreign_suggestions(const GameState& state, const story::NodeData& node, Commands& out) {
  out.emplace_back("inspect");
  // A host with a challenge never gets "spread", even while the name it requires is still unknown;
  // then only "inspect" remains.
  if (node.challenge) {
    if (known_names(state).count(node.challenge->requires_)) out.emplace_back("sign");
  } else if (defense_met(state, node)) {
    out.emplace_back("spread");
  }
}

bool shares_network(const story::NodeData& a, const story::NodeData& b) {
  // A node without a network list shares no network with any other.
  if (!a.nets || !b.nets) return false;
  return std::any_of(a.nets->begin(), a.nets->end(),
                     [&](const auto& net) { return std::find(b.nets->begin(), b.nets->end(), net) != b.nets->end(); });
}

void moving_suggestions(const GameState& state, const story::NodeData& here, Commands& out) {
  const auto& story = *state.story;
  std::size_t links = 0;
  for (const auto& node : story.nodes) {
    if (links == most_links) break;
    const HostRef* ref = host_ref(state, node.ip);
    // Several nodes may carry one address. Only the one `host_node` returns passes, so no address
    // is offered twice.
    if (node.ip == state.current_host || !ref || !ref->discovered || host_node(state, node.ip) != &node) continue;
    if (has_networks(story) && !shares_network(here, node)) continue;
    out.push_back("link " + node.ip);
    ++links;
  }
  if (state.current_host != story.start) out.emplace_back("back");
  if (!state.memories.empty() || story.memory_limit) out.emplace_back("memories");
  for (const auto* echo : carriable_echoes(state)) out.push_back("carry " + echo->id);
}

Commands while_playing(const GameState& state) {
  // A question without a time limit shuts out all other suggestions. One that expires only puts
  // its answers first, further down.
  if (state.ask && !state.ask->expires_in) return question_replies(*state.ask);
  if (state.sign_step) return {"reply "};
  const HostRef* ref = host_ref(state, state.current_host);
  const story::NodeData* node = host_node(state, state.current_host);
  if (!ref || !node) return {};
  Commands base;
  if (ref->owned) {
    owned_suggestions(state, *node, base);
  } else {
    foreign_suggestions(state, *node, base);
  }
  moving_suggestions(state, *node, base);
  Commands out;
  if (state.ask) out = question_replies(*state.ask);
  const auto& send = state.story->send;
  // Targets for sending go ahead of the ordinary commands, so the cut at nine reaches those
  // ordinary commands first.
  if (send && send->at == state.current_host && ref->owned) {
    for (const auto& target : send->targets) out.push_back("send " + target.id);
  }
  out.insert(out.end(), base.begin(), base.end());
  return out;
}

}  // namespace

bool fits_before_deadline(const GameState& state, std::string_view command) {
  if (state.story->stop_at || state.phase != Phase::playing) return true;
  // Without a blank, `find` gives npos and the whole command is the word; "read notes.txt" gives
  // "read".
  const std::string_view word = command.substr(0, command.find(' '));
  if (!is_one_of(timed_words, word)) return true;
  auto price = command_cost(word);
  if (!price) price = module_command_cost(word);
  // The story's own minutes win over the command's price, and with neither the default cost
  // applies. The sum must stay below the deadline: at clock 95 with deadline 100, 4 minutes fit
  // and 5 do not.
  const std::int64_t minutes = story_minutes(*state.story, word).value_or(price.value_or(CommandCost{}).minutes);
  return saturating_add(state.clock, minutes) < effective_deadline(state);
}

std::vector<std::string> suggest_commands(const GameState& state) {
  if (state.restart_asked) return {"y", "n"};
  // While an ending choice is pending nothing is offered, not even the finale's command.
  if (state.ending_choice) return {};
  if (auto finale = finale_suggestion(state)) return *finale;
  Commands all = state.phase == Phase::playing ? while_playing(state) : after_play(state);
  Commands out;
  for (auto& command : all) {
    // Only accepted commands count, so one that is too dear leaves its place to the next in line.
    if (out.size() == most_suggestions) break;
    if (fits_before_deadline(state, command)) out.push_back(std::move(command));
  }
  return out;
}

std::vector<MapNode> map_nodes(const GameState& state) {
  std::vector<MapNode> out;
  for (const auto& node : state.story->nodes) {
    const HostRef* ref = host_ref(state, node.ip);
    // A node without a host record in this game is left off the map; one that has a record but is
    // undiscovered is included with its flag false.
    if (!ref) continue;
    MapNode map;
    map.ip = node.ip;
    map.name = node.name;
    map.links = node.links;
    map.nets = node.nets.value_or(std::vector<std::string>{});
    map.x = node.x;
    map.y = node.y;
    map.discovered = ref->discovered;
    map.owned = ref->owned;
    map.monitored = node.monitored.value_or(false);
    map.gateway = node.gateway.value_or(false);
    // Tells only whether the defence is met, so it can be true for a node already owned or not yet
    // discovered.
    map.spreadable = defense_met(state, node);
    map.closed = state.closed_hosts.count(node.ip) > 0 || host_cut_off(state, node.ip);
    out.push_back(std::move(map));
  }
  return out;
}

}  // namespace hv::engine
