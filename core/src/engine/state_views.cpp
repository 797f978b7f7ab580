/*
 * Answers separate questions about a game state without changing it, and looks up words in
 * translation maps. The functions keep nothing between calls, so they can be called in any order.
 * Where they compare names, they fold them first and then look for a full match or a prefix.
 */
#include "engine/state_views.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/skills_view.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {
namespace {

// No entry gives nullopt, while an entry with an empty text comes back as that empty text.
std::optional<std::string> find_entry(const story::TranslationMap& map, std::string_view prefix, std::string_view id) {
  auto it = map.find(std::string(prefix) + std::string(id));
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace

// Joins the compared fields with "|". Memories and history enter only as counts, so two games that
// differ just in which memories they hold still agree.
std::string state_fingerprint(const GameState& state) {
  std::string marks;
  for (const auto& [name, value] : state.marks) marks += name + "=" + value + ";";
  const auto known = known_names(state);
  std::vector<std::string> names(known.begin(), known.end());
  // Sorted so that the same names give the same text whatever order the known names come in.
  std::sort(names.begin(), names.end());
  std::string knowledge;
  for (const auto& name : names) knowledge += name + ";";
  const std::string parts[] = {std::to_string(static_cast<int>(state.phase)),
                               std::to_string(state.clock),
                               state.current_host,
                               std::to_string(state.attention),
                               state.attention_on ? "1" : "0",
                               std::to_string(stage_level(state)),
                               marks,
                               knowledge,
                               std::to_string(state.memories.size()),
                               std::to_string(state.hints_used),
                               std::to_string(state.history.size()),
                               state.impersonating.value_or("")};
  std::string out;
  // The first part is the phase number and never empty, so each later part gets its separator; an
  // empty one still keeps its place, as in "a||b".
  for (const auto& part : parts) out += (out.empty() ? "" : "|") + part;
  return out;
}

std::string prompt_text(const GameState& state) {
  const story::StoryData& story = *state.story;
  if (state.phase == Phase::prologue && story.prologue) return story.prologue->prompt;
  if (state.prompt) return *state.prompt;
  const std::string label = node_label(state, state.current_host).value_or("?");
  if (!story.protagonist) return "ruri@" + label + ":~$";
  return story.protagonist->user + "@" + label + ":~" + (story.protagonist->root.value_or(false) ? "#" : "$");
}

std::int64_t current_skill_level(const GameState& state, std::string_view skill) {
  return skill_progress(state, skill).level;
}

std::vector<std::string> files_read(const GameState& state) {
  // A read file leaves its key among the commands used, or among the
  // fragment pieces read.
  std::vector<std::string> out;
  for (const auto& node : state.story->nodes) {
    for (const auto& file : node.files) {
      std::string key = memory_path(node.ip, file.name);
      // Either set is enough, and a file found in both is listed once. The key is moved only after
      // both lookups have used it.
      if (state.used_commands.count(key) || state.first_reads.count(key)) out.push_back(std::move(key));
    }
  }
  return out;
}

const story::AppData* find_window(const GameState& state, std::string_view reference, bool open_only) {
  const auto* desktop = chapter_desktop(*state.story);
  if (!desktop) return nullptr;
  std::vector<const story::AppData*> candidates;
  if (open_only) {
    if (!state.desktop) return nullptr;
    // Open windows are numbered in the order of the open list, not the story's. An id that no app
    // has is skipped and takes no number.
    for (const auto& id : state.desktop->open) {
      auto app = std::find_if(desktop->apps.begin(), desktop->apps.end(), [&](const auto& a) { return a.id == id; });
      if (app != desktop->apps.end()) candidates.push_back(&*app);
    }
  } else {
    for (const auto& app : desktop->apps) candidates.push_back(&app);
  }
  // A number settles the matter: with three candidates, 3 gives the last, while 0 or 4 gives null
  // without trying names.
  if (const auto n = parse_int_arg(reference)) {
    if (*n < 1 || static_cast<std::uint64_t>(*n) > candidates.size()) return nullptr;
    return candidates[static_cast<std::size_t>(*n - 1)];
  }
  const std::string folded = fold_text(reference);
  // An empty reference would be a prefix of every name and pick the first window.
  if (folded.empty()) return nullptr;
  // Full matches are tried on all candidates before any prefix. With windows "notepad" and "note",
  // typing "note" finds the second even though the first also begins with it. The id is compared
  // as it stands, so it matches only if already in folded form.
  for (const auto* app : candidates) {
    if (fold_text(app->name) == folded || app->id == folded || fold_text(app->process) == folded) return app;
  }
  for (const auto* app : candidates) {
    if (fold_text(app->name).rfind(folded, 0) == 0) return app;
  }
  return nullptr;
}

std::string lookup_lowercase(const story::TranslationMap& map, std::string_view word) {
  auto it = map.find(lower_case(word));
  return it == map.end() ? std::string(word) : it->second;
}

// Only the names are folded here, so the words must come in lower-case folded form. The name
// "nina" matches the word "ninas", but not "nin". A name that folds to nothing matches any word.
bool names_match(const std::vector<std::string>& names, const std::vector<std::string>& words) {
  for (const auto& name : names) {
    const std::string folded = lower_case(fold_text(name));
    for (const auto& word : words) {
      if (word.size() >= folded.size() && word.compare(0, folded.size(), folded) == 0) return true;
    }
  }
  return false;
}

// The prefix keeps these entries apart from ordinary words in the same map: id "x" is stored under
// "~ok:x".
std::optional<std::string> find_ok_text(const story::TranslationMap& map, std::string_view id) {
  return find_entry(map, "~ok:", id);
}

std::optional<std::string> find_miss_text(const story::TranslationMap& map, std::string_view id) {
  return find_entry(map, "~miss:", id);
}

}  // namespace hv::engine
