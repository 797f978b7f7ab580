#pragma once

// Small questions about a running game: what the player knows, whether mark
// conditions hold, which host a name means, who may read a file, which
// networks are open. Pure: they read the state and change nothing (except
// add_inconsistency, the one effect kept beside them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/game_state.hpp"

namespace hv::engine {

using NameSet = std::unordered_set<std::string>;

// The knowledge names the player holds: memories, learned names, carried
// echoes ("echo." + id and the echo's knowledge).
NameSet known_names(const GameState& state);

// Every named mark exists with exactly the given text; an absent map holds.
bool marks_match(const Marks& marks, const std::optional<Marks>& condition);
// Every named mark, read as a number (0 when missing or not a number), is at
// least the given value; an absent map holds.
bool marks_at_least(const Marks& marks, const std::optional<story::Counters>& condition);
// The mark read as a signed decimal integer, 0 when missing or unreadable.
std::int64_t mark_number(const Marks& marks, std::string_view name);

std::vector<const story::EchoData*> carried_echoes(const GameState& state);
// The story's echoes not carried whose pieces have all been read, in order.
std::vector<const story::EchoData*> carriable_echoes(const GameState& state);

// The file exists for the player: requires known, marks hold, not erased,
// copied when it is a copy.
bool file_visible(const GameState& state, const story::FileData& file);

// The node's processes, then those started on the host during play.
std::vector<story::ProcData> host_processes(const GameState& state, std::string_view host);

// The chapter's watched desktop, when its modules switch it on.
const story::DesktopData* chapter_desktop(const story::StoryData& story);

const HostRef* host_ref(const GameState& state, std::string_view key);
// The story node of a host key, or nullptr.
const story::NodeData* host_node(const GameState& state, std::string_view key);

// The host key a name or address means: itself when indexed, else the ip of
// the first node of that name.
std::optional<std::string> host_key(const GameState& state, std::string_view name);
std::optional<std::string> node_label(const GameState& state, std::string_view key);
std::string network_name(const story::StoryData& story, std::string_view id);
bool net_open_for(const GameState& state, std::string_view net, std::string_view key);
// The host is on networks and every one of them is closed to it.
bool host_cut_off(const GameState& state, std::string_view key);
// Routes of the story's router whose hop is no host or whose network is closed.
std::int64_t routes_down(const GameState& state);

// The effective mode text of a file on a host.
std::string file_mode(const GameState& state, const story::FileData& file, std::string_view host);
// The Unix read bit for a user, with the chapter's groups.
bool file_readable_by(const GameState& state, std::string_view user, std::string_view file, std::string_view host);

void add_inconsistency(GameState& state, std::int64_t amount);

// 0 to 3 from the memories held and echoes carried, raised to the floor.
std::int64_t stage_level(const GameState& state);

bool has_networks(const story::StoryData& story);

// The node's defence lets the player in: none, or its required name or one
// of its alternatives is known.
bool defense_met(const GameState& state, const story::NodeData& node);

// The first word of the watched desktop's owner's name, or "?".
std::string owner_window_title(const story::StoryData& story);
// Brings a window of the watched desktop to the front (opening it when it
// was not open).
void raise_window(GameState& state, std::string_view window);

// The current host is the watched desktop's host and the player owns it.
bool desktop_host_owned(const GameState& state);

// One row of the process table of a host.
struct ProcessRow {
  std::string user;
  std::string state;
  std::string name;
  std::int64_t pid = 0;
};

// The processes a host shows (the current host when none is given): those
// ended by TERM left out, defaults filled in.
std::vector<ProcessRow> visible_processes(const GameState& state, std::optional<std::string_view> host = {});

// The key of the shell's numeric sort: the leading number of the trimmed
// text, 0 when there is none or it does not fit.
std::int64_t natural_key(std::string_view text);

}  // namespace hv::engine
