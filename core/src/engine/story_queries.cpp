/*
 * Answers questions about a running game by joining the fixed story data with the changing
 * GameState. Host questions start from a key: host_ref finds its entry in state.hosts, host_node
 * turns that entry's index into a story node, and labels, networks, processes and read permission
 * build on it. Knowledge questions go through known_names, whose set file_visible and defense_met
 * test. Answers are worked out afresh on each call, and returned pointers refer into the state or
 * the story rather than to copies. add_inconsistency and raise_window are the two functions here
 * that write to the state.
 */
#include "engine/story_queries.hpp"

#include <algorithm>

#include <unicode/uchar.h>

#include "engine/numbers.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {

// The three sources merge into one set, so a name learned twice counts once. A carried id that the
// story does not define adds nothing, because carried_echoes drops it.
NameSet known_names(const GameState& state) {
  NameSet names;
  for (const auto& memory : state.memories) names.insert(memory.knowledge.begin(), memory.knowledge.end());
  names.insert(state.learned.begin(), state.learned.end());
  for (const auto* echo : carried_echoes(state)) {
    // The echo itself becomes a name, so id "x" satisfies a requirement for "echo.x" even when the
    // echo brings no knowledge.
    names.insert("echo." + echo->id);
    if (echo->knowledge) names.insert(echo->knowledge->begin(), echo->knowledge->end());
  }
  return names;
}

bool marks_match(const Marks& marks, const std::optional<Marks>& condition) {
  if (!condition) return true;
  // The comparison is on text: a mark "01" does not match a condition "1". An empty map holds, as
  // all_of is true over no entries.
  return std::all_of(condition->begin(), condition->end(), [&](const auto& entry) {
    auto it = marks.find(entry.first);
    return it != marks.end() && it->second == entry.second;
  });
}

std::int64_t mark_number(const Marks& marks, std::string_view name) {
  auto it = marks.find(std::string(name));
  return it == marks.end() ? 0 : int_or_zero(it->second);
}

bool marks_at_least(const Marks& marks, const std::optional<story::Counters>& condition) {
  if (!condition) return true;
  // A missing mark reads as 0, so a threshold of 0 holds without it. Comparing numbers lets "10"
  // satisfy a threshold of 2, which a text comparison would refuse.
  return std::all_of(condition->begin(), condition->end(),
                     [&](const auto& entry) { return mark_number(marks, entry.first) >= entry.second; });
}

// Results follow the order of state.carried, not the story's order, and ids with no matching echo
// are skipped.
std::vector<const story::EchoData*> carried_echoes(const GameState& state) {
  std::vector<const story::EchoData*> out;
  if (state.carried.empty() || !state.story->echoes) return out;
  for (const auto& id : state.carried) {
    // Binding a reference matters: the pointers pushed below must refer to the story's own vector,
    // not to a local copy.
    const auto& echoes = *state.story->echoes;
    auto it = std::find_if(echoes.begin(), echoes.end(), [&](const auto& echo) { return echo.id == id; });
    if (it != echoes.end()) out.push_back(&*it);
  }
  return out;
}

std::vector<const story::EchoData*> carriable_echoes(const GameState& state) {
  std::vector<const story::EchoData*> out;
  if (!state.story->echoes) return out;
  for (const auto& echo : *state.story->echoes) {
    if (std::find(state.carried.begin(), state.carried.end(), echo.id) != state.carried.end()) continue;
    std::size_t pieces = 0;
    // This starts true and stays true for an echo with no pieces, which is why the final test also
    // asks for pieces > 0. With three pieces and two read, one failed look-up turns it false for
    // good.
    bool all_read = true;
    for (const auto& node : state.story->nodes) {
      for (const auto& file : node.files) {
        if (file.fragment != echo.id) continue;
        ++pieces;
        // Reads are looked up by node ip and file name together. Pieces count whether or not
        // file_visible would show them.
        all_read = all_read && state.first_reads.count(memory_path(node.ip, file.name)) > 0;
      }
    }
    if (pieces > 0 && all_read) out.push_back(&echo);
  }
  return out;
}

bool file_visible(const GameState& state, const story::FileData& file) {
  if (file.requires_ && !file.requires_->empty()) {
    // The name set is built just for files that require something, since collecting it walks all
    // memories and carried echoes.
    const auto known = known_names(state);
    for (const auto& name : *file.requires_) {
      if (!known.count(name)) return false;
    }
  }
  if (!marks_match(state.marks, file.if_marks)) return false;
  // The mark's presence decides, not its value: a mark holding "0" still erases the file.
  if (file.erased_by && state.marks.count(*file.erased_by)) return false;
  // A file with copy_of "a" stays hidden until the mark "cp.a" exists.
  if (file.copy_of && !state.marks.count("cp." + *file.copy_of)) return false;
  return true;
}

const HostRef* host_ref(const GameState& state, std::string_view key) {
  auto it = state.hosts.find(std::string(key));
  return it == state.hosts.end() ? nullptr : &it->second;
}

const story::NodeData* host_node(const GameState& state, std::string_view key) {
  const HostRef* ref = host_ref(state, key);
  // An index beyond the node list is treated like an unknown host, so callers have one failure to
  // handle: nullptr.
  if (!ref || ref->index >= state.story->nodes.size()) return nullptr;
  return &state.story->nodes[ref->index];
}

std::vector<story::ProcData> host_processes(const GameState& state, std::string_view host) {
  std::vector<story::ProcData> out;
  // Story processes are copied before the started ones are appended, which leaves the story
  // unchanged. They must stay first, because visible_processes derives default pids from positions
  // in this list.
  if (const auto* node = host_node(state, host); node && node->procs) out = *node->procs;
  if (auto it = state.spawned_procs.find(std::string(host)); it != state.spawned_procs.end()) {
    out.insert(out.end(), it->second.begin(), it->second.end());
  }
  return out;
}

const story::DesktopData* chapter_desktop(const story::StoryData& story) {
  if (!story.modules || !story.desktop) return nullptr;
  const auto& modules = *story.modules;
  return std::find(modules.begin(), modules.end(), "desktop") != modules.end() ? &*story.desktop : nullptr;
}

std::optional<std::string> host_key(const GameState& state, std::string_view name) {
  // An indexed key wins over a node name. Failing that, the first node in story order with the
  // name supplies its ip, without a check that state.hosts holds it.
  if (state.hosts.count(std::string(name))) return std::string(name);
  for (const auto& node : state.story->nodes) {
    if (node.name == name) return node.ip;
  }
  return std::nullopt;
}

std::optional<std::string> node_label(const GameState& state, std::string_view key) {
  const auto* node = host_node(state, key);
  if (!node) return std::nullopt;
  return node->name;
}

bool has_networks(const story::StoryData& story) { return story.networks.has_value(); }

bool defense_met(const GameState& state, const story::NodeData& node) {
  if (!node.defense) return true;
  const auto& defense = *node.defense;
  // A defence that sets neither condition blocks nobody.
  if (!defense.requires_ && !defense.any_of) return true;
  const auto known = known_names(state);
  // Either route is enough: when the required name is unknown, the alternatives still get their
  // turn. An empty list of alternatives lets nobody in.
  if (defense.requires_ && known.count(*defense.requires_)) return true;
  if (defense.any_of) {
    return std::any_of(defense.any_of->begin(), defense.any_of->end(),
                       [&](const auto& name) { return known.count(name) > 0; });
  }
  return false;
}


std::string network_name(const story::StoryData& story, std::string_view id) {
  if (story.networks) {
    for (const auto& net : *story.networks) {
      if (net.id == id) return net.name;
    }
  }
  // An id without an entry stands in for its own name.
  return std::string(id);
}

bool net_open_for(const GameState& state, std::string_view net, std::string_view key) {
  auto it = state.closed_nets.find(std::string(net));
  // A network absent from closed_nets is open to every host. An entry there holds the labels still
  // let through.
  if (it == state.closed_nets.end()) return true;
  // Exceptions are matched by node name where the key leads to a node, and by the key itself
  // otherwise.
  const std::string label = node_label(state, key).value_or(std::string(key));
  return it->second.count(label) > 0;
}

bool host_cut_off(const GameState& state, std::string_view key) {
  if (!has_networks(*state.story)) return false;
  const auto* node = host_node(state, key);
  // The empty test is needed: none_of is true over an empty list and would report a host without
  // networks as cut off.
  if (!node || !node->nets || node->nets->empty()) return false;
  return std::none_of(node->nets->begin(), node->nets->end(),
                      [&](const std::string& net) { return net_open_for(state, net, key); });
}

std::int64_t routes_down(const GameState& state) {
  if (!state.story->router) return 0;
  std::int64_t down = 0;
  for (const auto& route : state.story->router->routes) {
    const auto key = host_key(state, route.via);
    // A hop that resolves to no host counts as down, and testing it first keeps *key from being
    // read when empty.
    if (!key || !net_open_for(state, route.over, *key)) ++down;
  }
  return down;
}

std::string file_mode(const GameState& state, const story::FileData& file, std::string_view host) {
  // A mode set during play overrides the story's mode, and "644" applies when neither exists.
  if (auto it = state.modes.find(memory_path(host, file.name)); it != state.modes.end()) return it->second;
  return file.mode.value_or("644");
}

bool file_readable_by(const GameState& state, std::string_view user, std::string_view file_name,
                      std::string_view host) {
  const auto* node = host_node(state, host);
  if (!node) return false;
  auto file = std::find_if(node->files.begin(), node->files.end(), [&](const auto& f) { return f.name == file_name; });
  if (file == node->files.end()) return false;
  // root skips the permission bits, but not the checks above that the host and file exist.
  if (user == "root") return true;
  std::string mode = file_mode(state, *file, host);
  // Keeps the owner, group and others digits: "0640" becomes "640".
  if (mode.size() > 3) mode = mode.substr(mode.size() - 3);
  const auto digit = [&](std::size_t i) {
    // A missing or non-digit position grants nothing, so the mode "64" gives others no access.
    return i < mode.size() && mode[i] >= '0' && mode[i] <= '9' ? mode[i] - '0' : 0;
  };
  const std::string owner = file->owner.value_or("root");
  // With no group the owner's name serves as the group, and with no owner either, both are root.
  const std::string group = file->group.value_or(owner);
  bool in_group = user == group;
  if (!in_group && state.story->groups) {
    if (auto it = state.story->groups->find(group); it != state.story->groups->end()) {
      in_group = std::find(it->second.begin(), it->second.end(), user) != it->second.end();
    }
  }
  // One class is chosen and the others are not tried: with "044" the owner is refused although the
  // group and others may read. With "640" the digits 6 and 4 contain the read bit 4, and 0 does
  // not.
  const int bits = user == owner ? digit(0) : in_group ? digit(1) : digit(2);
  return (bits & 4) != 0;
}

void add_inconsistency(GameState& state, std::int64_t amount) {
  // A negative amount lowers the count, but not below zero: 3 plus -5 is stored as 0.
  state.inconsistency = std::max<std::int64_t>(0, saturating_add(state.inconsistency, amount));
  // The count is mirrored as a mark so that mark conditions can test it; both values must change
  // together.
  state.marks["inconsistencia"] = std::to_string(state.inconsistency);
}

std::int64_t stage_level(const GameState& state) {
  const std::size_t count = state.memories.size() + state.carried.size();
  // The steps are 0, 1 to 2, 3 to 5, and 6 or more. Two memories and one echo make 3, which is
  // stage 2.
  std::int64_t stage = count == 0 ? 0 : count <= 2 ? 1 : count <= 5 ? 2 : 3;
  if (state.story->stage_floor) stage = std::max(stage, *state.story->stage_floor);
  return stage;
}

std::string owner_window_title(const story::StoryData& story) {
  const auto* desk = chapter_desktop(story);
  if (!desk) return "?";
  auto owner = std::find_if(story.people.begin(), story.people.end(), [&](const auto& p) { return p.id == desk->owner; });
  if (owner == story.people.end()) return "?";
  // For a name without a space, find returns npos and substr keeps the whole name.
  return owner->name.substr(0, owner->name.find(' '));
}

void raise_window(GameState& state, std::string_view window) {
  if (!chapter_desktop(*state.story) || !state.desktop) return;
  auto& open = state.desktop->open;
  // The end of the list is the front of the screen. Removing the window first avoids a duplicate:
  // raising a in [a, b, c] gives [b, c, a].
  std::erase(open, window);
  open.emplace_back(window);
}

bool desktop_host_owned(const GameState& state) {
  const auto* desk = chapter_desktop(*state.story);
  if (!desk || desk->host != state.current_host) return false;
  const HostRef* ref = host_ref(state, state.current_host);
  return ref && ref->owned;
}

std::vector<ProcessRow> visible_processes(const GameState& state, std::optional<std::string_view> host) {
  const std::string key(host.value_or(state.current_host));
  std::vector<ProcessRow> rows;
  const auto procs = host_processes(state, key);
  for (std::size_t i = 0; i < procs.size(); ++i) {
    const auto& proc = procs[i];
    // The key uses the process name, so processes sharing a name on one host also share their
    // ended state and any state override.
    const std::string proc_key = key + "#" + proc.name;
    if (state.terminated.count(proc_key)) continue;
    auto overridden = state.proc_states.find(proc_key);
    // The default pid comes from the position in the full list, before ended processes are
    // skipped. The third process keeps 102 after the first has ended.
    rows.push_back({proc.user.value_or("root"),
                    overridden != state.proc_states.end() ? overridden->second : proc.state.value_or("S"), proc.name,
                    proc.pid.value_or(100 + static_cast<std::int64_t>(i))});
  }
  return rows;
}

std::int64_t natural_key(std::string_view text) {
  const auto trimmed = code_points(fold_trim(text));
  std::string run;
  bool ascii_only = true;
  for (const char32_t c : trimmed) {
    const auto type = u_charType(static_cast<UChar32>(c));
    // The run ends at the first character that is not a number: "12abc" gives 12, while "-5" has
    // an empty run and gives 0.
    if (type != U_DECIMAL_DIGIT_NUMBER && type != U_LETTER_NUMBER && type != U_OTHER_NUMBER) break;
    // A non-ASCII number belongs to the run but spoils it, so "12²" gives 0 rather than 12.
    if (c > 0x7F) ascii_only = false;
    run += static_cast<char>(c & 0x7F);
  }
  if (run.empty() || !ascii_only) return 0;
  return parse_int_arg(run).value_or(0);
}

}  // namespace hv::engine
