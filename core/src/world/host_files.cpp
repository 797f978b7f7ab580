/*
 * Turns the story's file data into what the shell prints or searches. A file with plain text and
 * one with parts both go through file_text_parts, so the other functions handle a single shape.
 * Stream lines are kept apart, as they depend on the host's network clock and not on the reading
 * level.
 */
#include "world/host_files.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::world {

using namespace hv::engine;

const story::FileData* find_file_here(const GameState& state, std::string_view name) {
  const auto* node = host_node(state, state.current_host);
  if (!node) return nullptr;
  for (const auto& file : node->files) {
    if (file.name != name) continue;
    if (file.hidden.value_or(false) && !state.hidden_skill) continue;
    if (file_visible(state, file)) return &file;
  }
  return nullptr;
}

// A part without a level takes the file's, and a file without one counts as level 1.
std::vector<TextPart> file_text_parts(const story::FileData& file) {
  const std::int64_t level = file.level.value_or(1);
  if (!file.parts) return {{file.text, level}};
  std::vector<TextPart> out;
  for (const auto& part : *file.parts) out.push_back({part.text, part.level.value_or(level)});
  return out;
}

// A host without networks, or whose first network has no shift, runs on the plain game clock. With
// the clock at 100 and a shift of 30 the result is 130.
std::int64_t network_clock(const GameState& state, std::string_view host) {
  const auto* node = host_node(state, host);
  if (!node || !node->nets || node->nets->empty()) return state.clock;
  auto it = state.net_shift.find(node->nets->front());
  return it == state.net_shift.end() ? state.clock : saturating_add(state.clock, it->second);
}

std::vector<std::string> due_stream_lines(const GameState& state, const story::FileData& file) {
  std::vector<std::string> out;
  if (!file.stream) return out;
  const std::int64_t now = network_clock(state, state.current_host);
  for (const auto& line : *file.stream) {
    if (line.at <= now) out.push_back(line.text);
  }
  return out;
}

// Parts that are too hard are left out without a placeholder, unlike in the output of `read`.
std::vector<std::string> file_lines(const GameState& state, const story::FileData& file) {
  std::vector<std::string> out;
  for (const auto& part : file_text_parts(file)) {
    if (state.story->reading && part.level > state.reading_level) continue;
    for (const auto line : split_lines(part.text)) out.emplace_back(line);
  }
  auto stream = due_stream_lines(state, file);
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

// Each digit is read as bits 4, 2 and 1, so 5 becomes "r-x". A longer mode such as "0755" loses
// its front, and a character that is not a digit counts as 0.
std::string mode_string(std::string_view mode) {
  if (mode.size() > 3) mode = mode.substr(mode.size() - 3);
  std::string out = "-";
  for (const char c : mode) {
    const int d = c >= '0' && c <= '9' ? c - '0' : 0;
    out += d & 4 ? 'r' : '-';
    out += d & 2 ? 'w' : '-';
    out += d & 1 ? 'x' : '-';
  }
  return out;
}

std::string file_meta_rows(const GameState& state, const story::FileData& file) {
  std::int64_t lines = 0;
  std::size_t bytes = 0;
  for (const auto& part : file_text_parts(file)) {
    // Lines are newlines plus one for each part, so "a\nb" counts as 2 and an empty part still as
    // 1.
    lines += 1 + static_cast<std::int64_t>(std::count(part.text.begin(), part.text.end(), '\n'));
    bytes += part.text.size();
  }
  const std::string line_text = text_count(*state.text, key::file_lines, lines, {std::to_string(lines)});
  return emit_text(state, key::file_meta,
                   {file.name, file.owner.value_or("root"), file.time.value_or("--:--"), std::to_string(bytes),
                    line_text});
}

}  // namespace hv::world
