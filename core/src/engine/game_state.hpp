#pragma once

// The whole state of one running chapter. It shares its story document and its
// text table read-only; everything that changes during a game lives here, so a
// fresh state fed the same lines reaches the same state again. Nothing here
// iterates a hash collection where order would show.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text_table.hpp"
#include "result.hpp"
#include "story/catalogue.hpp"
#include "story/loader.hpp"
#include "story/story_data.hpp"

namespace hv::engine {

using story::Marks;
using story::Language;

enum class Phase : std::uint8_t { prologue = 0, playing = 1, choosing = 2, won = 3, lost = 4 };

// What the game keeps per story node beyond its record.
struct HostRef {
  std::size_t index = 0;
  bool discovered = false;
  bool owned = false;
};

// A memory Ruri holds: the file it came from (host key, "/", file name), its
// title, the host it was read on and the knowledge it carries.
struct MemoryRecord {
  std::string key;
  std::string title;
  std::string host;
  std::vector<std::string> knowledge;
};

struct MailPart {
  std::optional<std::int64_t> level;
  std::string text;
};

struct MailRecord {
  std::string sender;
  std::string subject;
  std::vector<MailPart> parts;
  std::string id;
  std::int64_t time = 0;
};

enum class ThreadState : std::uint8_t { open, tied, lost };

// The watched desktop while the chapter has one.
struct DesktopState {
  std::vector<std::string> open;
  std::optional<std::string> focus;
  std::set<std::size_t> seen;
  std::set<std::int64_t> watched;
  std::int64_t vision = 0;
  std::int64_t alarm = 0;
  std::int64_t alarm_steps = 0;
  bool owner_present = true;
  bool watching = false;
  bool calmed = false;
};

// What the last answered `talk` of the current turn said.
struct TalkExchange {
  std::string typed;
  std::string answer;
  std::optional<std::string> topic;
  std::optional<std::string> tip;
};

// The runtime state of one story puzzle, created at its first accepted move.
enum class PuzzleStatus : std::uint8_t { open, solved, failed };

struct PuzzleState {
  std::vector<std::string> guesses;
  std::vector<std::vector<bool>> cells;
  std::int64_t taps = 0;
  bool shared = false;
  PuzzleStatus status = PuzzleStatus::open;
};

struct Checkpoint {
  std::string name;
  std::size_t count = 0;
};

struct GameState {
  // Shared documents and identity.
  std::shared_ptr<const story::StoryData> story;
  std::shared_ptr<const TextTable> text;
  Language language = Language::pt_br;
  std::string chapter;

  // Position and hosts.
  std::unordered_map<std::string, HostRef> hosts;
  std::string current_host;
  std::unordered_set<std::string> closed_hosts;
  // Watched hosts where `hide` wiped the trail; a purge takes a host out.
  std::set<std::string> hidden_hosts;

  // Knowledge, memories and words.
  std::vector<MemoryRecord> memories;
  std::vector<std::string> carried;
  std::unordered_set<std::string> learned;
  std::unordered_set<std::string> first_reads;
  std::unordered_set<std::string> words;
  std::unordered_set<std::string> used_commands;
  std::int64_t reading_level = 0;

  // Marks and counters.
  Marks marks;
  Marks start_marks;
  std::int64_t inconsistency = 0;

  // Clock, deadline and hints.
  std::int64_t clock = 0;
  std::int64_t deadline_extension = 0;
  std::optional<std::int64_t> hint_limit = 3;
  std::int64_t hints_used = 0;
  bool nudges_on = true;
  std::int64_t idle_turns = 0;

  // Checkpoints and endings.
  std::vector<std::string> history;
  std::optional<Checkpoint> checkpoint;
  std::optional<std::int64_t> checkpoint_clock;
  std::optional<std::size_t> ending_mark;
  std::optional<std::string> ending_choice;
  std::optional<std::string> finale;
  std::size_t finale_stage = 0;
  std::optional<std::string> persona;
  std::optional<std::string> impersonating;
  std::optional<std::string> pending_stats;
  bool prologue_kept = true;
  Phase phase = Phase::playing;
  bool restart_asked = false;
  std::int64_t prologue_index = 0;

  // The hunter and presence.
  std::int64_t attention = 0;
  bool attention_on = false;
  bool sentinel_seen = false;
  std::int64_t purge_count = 0;
  std::int64_t hunt_shift = 0;
  // Active hunt steps carried out so far.
  std::int64_t hunt_progress = 0;
  // The minute the sweep started; none until it starts.
  std::optional<std::int64_t> sweep_start;
  // Places of the sweep's order already erased, in the order they went.
  std::vector<std::string> swept;
  // Fade parts already gone, in the order they went.
  std::vector<std::string> faded;
  std::optional<std::uint8_t> presence;
  bool hidden_skill = false;

  // Interaction in progress.
  std::optional<story::AskData> ask;
  std::optional<std::int64_t> ask_expiry;
  std::optional<std::size_t> sign_step;
  std::int64_t sign_misses = 0;
  // Flagged chat attempts per person asked; they never go down.
  std::map<std::string, std::int64_t> report_counts;
  std::int64_t talk_fallbacks = 0;
  std::optional<TalkExchange> last_exchange;
  std::string objective;
  std::optional<std::string> prompt;
  Marks aliases;
  Marks modes;

  // Threads, mail, reports and jobs.
  std::vector<std::string> thread_order;
  std::unordered_map<std::string, ThreadState> threads;
  std::vector<MailRecord> mailbox;
  std::set<std::size_t> mail_read;
  std::optional<std::string> reply_to;
  std::unordered_set<std::string> event_ids;
  std::vector<story::ReportEvent> report_events;
  std::map<std::string, std::set<std::string>> closed_nets;
  std::map<std::string, std::int64_t> job_shift;
  std::map<std::string, std::int64_t> net_shift;
  std::unordered_set<std::string> jobs_run;
  Marks proc_states;
  std::unordered_set<std::string> terminated;
  std::map<std::string, std::vector<story::ProcData>> spawned_procs;
  std::int64_t outcome_count = 0;
  std::optional<DesktopState> desktop;

  // Puzzles, by story id.
  std::unordered_map<std::string, PuzzleState> puzzles;

  // What the per-turn world steps have consumed; these only grow, so a game
  // replayed from its lines reaches the same sets.
  std::set<std::size_t> timeline_fired;
  std::set<std::int64_t> thresholds_fired;
  bool hunt_forgiven = false;
  std::optional<std::size_t> last_hint;
};

// Builds the state of a new game of a story document. The marks are those the
// chapter inherits from the campaign.
GameState make_game_state(std::shared_ptr<const story::StoryData> story, std::string chapter_id, Language language,
                          Marks marks);

// Builds a new game of a built-in chapter; fails with the loader's message.
Result<GameState, story::StoryLoadError> new_game_state(std::string_view chapter_id, Language language, Marks marks);

// The mailbox entry of a story mail delivered at the clock.
MailRecord mail_instance(const story::MailData& mail, std::int64_t clock);

// The memory path of a file: host key, "/", file name.
inline std::string memory_path(std::string_view host, std::string_view file) {
  std::string out(host);
  out += '/';
  out += file;
  return out;
}

// The effective deadline: the story's plus the extension gained by retry.
std::int64_t effective_deadline(const GameState& state);

}  // namespace hv::engine
