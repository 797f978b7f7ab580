// Listing and reading the files of the current host: `ls` and `read`.

#include <algorithm>

#include "json/utf8.hpp"

#include "engine/beat_runner.hpp"
#include "engine/executor.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"
#include "world/archive.hpp"
#include "world/host_files.hpp"

namespace hv::engine {
namespace {

using world::file_text_parts;

struct ListOptions {
  bool show_hidden = false;
  bool long_rows = false;
  // The first character that is not a known option, kept as text so the refusal can quote it.
  std::optional<std::string> bad_option;
};

// Words without a leading dash are ignored. Single letters may be combined, so "-la" sets both
// flags, while "-lx" stops at x and reports it. Apart from "--all", a word with two dashes fails
// on its second dash, which is then the character reported.
ListOptions list_options(std::string_view arguments) {
  ListOptions options;
  for (const auto word : split_words(arguments)) {
    if (word.front() != '-') continue;
    if (word == "--all") {
      options.show_hidden = true;
      continue;
    }
    if (word.substr(0, 2) != "--" && word.find('l') != std::string_view::npos) options.long_rows = true;
    // Going by code points instead of bytes keeps a letter of several bytes whole in the refusal.
    for (const char32_t c : code_points(word.substr(1))) {
      if (c == 'a' || c == 'A') {
        options.show_hidden = true;
      } else if (c != 'l' && c != 'h' && c != '1') {
        std::string text;
        json::append_utf8(text, static_cast<unsigned>(c));
        options.bad_option = text;
        return options;
      }
    }
  }
  return options;
}

bool memory_held(const GameState& state, std::string_view path) {
  return std::any_of(state.memories.begin(), state.memories.end(), [&](const auto& m) { return m.key == path; });
}

bool shows_bait(const GameState& state, const story::FileData& file, const NameSet& known) {
  const auto& hunt = state.story->hunt;
  return file.bait && hunt && hunt->sense && known.count(*hunt->sense);
}

// Up to 1023 the count stands as it is. Above that it is worked out in tenths of 1024 bytes, where
// adding 512 rounds to the nearest: 2000 gives 20512 / 1024 = 20, shown as "2.0K".
std::string size_text(std::size_t bytes) {
  if (bytes <= 1023) return std::to_string(bytes);
  const std::size_t tenths = (bytes * 10 + 512) / 1024;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "K";
}

// The filled diamond marks a file whose path is the key of a memory still held, so it goes back to
// a dot once that memory is gone.
std::string short_row(const GameState& state, const story::FileData& file, const NameSet& known) {
  std::string row = "  ";
  row += memory_held(state, memory_path(state.current_host, file.name)) ? "◆" : "·";
  row += " " + file.name;
  if (shows_bait(state, file, known)) row += "  " + emit_text(state, key::ls_bait);
  return row;
}

// The size adds up the file's parts, including those above the reading level; stream lines are not
// counted.
std::string long_row(const GameState& state, const story::FileData& file) {
  std::size_t bytes = 0;
  for (const auto& part : file_text_parts(file)) bytes += part.text.size();
  return "  " + world::mode_string(file_mode(state, file, state.current_host)) + " " +
         pad_right(file.owner.value_or("root"), 9) + " " + pad_right(file.time.value_or("--:--"), 6) + " " +
         pad_right(size_text(bytes), 6) + " " + file.name;
}

void first_discovery(GameState& state, Lines& out) {
  out.push_back(emit_line(state, key::bug_ls_crash1, LineStyle::err));
  out.push_back(emit_line(state, key::bug_ls_crash2, LineStyle::err));
  out.push_back(HapticLine{HapticKind::warning});
  out.push_back(GlitchLine{0.9});
  out.push_back(PauseLine{0.6});
  out.push_back(emit_line(state, key::bug_ls_restart, LineStyle::sys));
}

// One part within the reading level is enough to open the file. Stream lines play no role here, so
// a file whose parts are all too hard is refused even when some of its stream is due.
bool part_readable(const GameState& state, const story::FileData& file) {
  if (!state.story->reading) return true;
  const auto parts = file_text_parts(file);
  return std::any_of(parts.begin(), parts.end(), [&](const auto& p) { return p.level <= state.reading_level; });
}

// Without reading levels in the story only the plain text is shown. With them, a part that is too
// hard keeps its place as a line giving its length in characters, and the due stream lines come
// last.
void read_lines(const GameState& state, const story::FileData& file, Lines& out) {
  if (!state.story->reading) {
    for (const auto line : split_lines(file.text)) out.push_back(TextLine{std::string(line), LineStyle::file});
    return;
  }
  for (const auto& part : file_text_parts(file)) {
    if (part.level > state.reading_level) {
      out.push_back(emit_line(state, key::read_unreadable, LineStyle::sys, {std::to_string(char_count(part.text))}));
      continue;
    }
    for (const auto line : split_lines(part.text)) out.push_back(TextLine{std::string(line), LineStyle::file});
  }
  for (auto& line : world::due_stream_lines(state, file)) out.push_back(TextLine{std::move(line), LineStyle::file});
}

// Knowledge is learned on each read, but the beats and the progress line come on the first read
// only. The caller must have checked that the file has a fragment, since it is dereferenced here.
// No memory is made, so a fragment takes no room.
void read_fragment(GameState& state, const story::FileData& file, const std::string& path, Lines& out) {
  if (file.knowledge) state.learned.insert(file.knowledge->begin(), file.knowledge->end());
  if (state.first_reads.count(path)) return;
  // This has to come before the tally below, which looks in first_reads: reading the third of five
  // pieces must already report 3 of 5.
  state.first_reads.insert(path);
  state.used_commands.insert(path);
  append(out, run_beats(state, file.beats));
  std::int64_t total = 0;
  std::int64_t read = 0;
  // Pieces of one fragment may lie on several hosts, so the whole story is searched and not just
  // the current host.
  for (const auto& node : state.story->nodes) {
    for (const auto& piece : node.files) {
      if (piece.fragment != file.fragment) continue;
      ++total;
      read += state.first_reads.count(memory_path(node.ip, piece.name)) ? 1 : 0;
    }
  }
  if (read == total) {
    out.push_back(emit_line(state, key::fragment_complete, LineStyle::sys, {*file.fragment}));
  } else {
    out.push_back(emit_line(state, key::fragment_piece, LineStyle::sys,
                            {*file.fragment, std::to_string(read), std::to_string(total)}));
  }
}

// The path in used_commands tells whether the file was read before, and the memory list tells
// whether it is still held. The two differ once a memory is gone or when there was no room for it,
// which is why both are asked.
void remember_file(GameState& state, const story::FileData& file, const std::string& path, Lines& out) {
  // Bait counts towards the outcome on its first read, whether or not there is room to remember
  // it. The test must run before the path is inserted further down.
  if (file.bait && !state.used_commands.count(path)) state.outcome_count += 1;
  if (memory_held(state, path)) return;
  const auto& limit = state.story->memory_limit;
  const bool first = !state.used_commands.count(path);
  // Carried echoes take room too.
  if (limit && world::space_used(state) + 1 > *limit) {
    // With no room the knowledge goes straight into learned, so the player has it without the
    // memory. The path is marked as well, so a later read that does find room gives the short
    // remember line and does not run the beats again.
    if (file.knowledge) state.learned.insert(file.knowledge->begin(), file.knowledge->end());
    if (first) {
      state.used_commands.insert(path);
      append(out, run_beats(state, file.beats));
    }
    out.push_back(emit_line(state, key::space_no_room, LineStyle::err));
    out.push_back(emit_line(state, key::space_forget_hint, LineStyle::sys));
    return;
  }
  state.memories.push_back({path, file.memory_title.value_or(file.name), state.current_host,
                            file.knowledge.value_or(std::vector<std::string>{})});
  if (first) {
    state.used_commands.insert(path);
    append(out, run_beats(state, file.beats));
  } else {
    out.push_back(emit_line(state, key::read_remember, LineStyle::ruri));
  }
}

}  // namespace

// Options are checked before any state changes, so "ls -ax" is refused without switching on the
// hidden-files skill. The skill stays on once gained, but hidden files are listed only when the
// option is given again.
CommandReply list_files(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (!ctx.owned) return single_line_reply(ctx.not_owned);
  const ListOptions options = list_options(ctx.arguments);
  if (options.bad_option) return single_line_reply(emit_text(state, key::bug_ls_option, {*options.bad_option}));
  state.used_commands.insert("ls:" + state.current_host);
  CommandReply reply{{}, true};
  bool discovered = false;
  if (options.show_hidden) {
    // The crash scene belongs to stories without networks and plays once, because hidden_skill is
    // set right after this test.
    if (!has_networks(*state.story) && !state.hidden_skill) {
      discovered = true;
      first_discovery(state, reply.lines);
    }
    state.hidden_skill = true;
  }
  const auto& node = state.story->nodes[ctx.node_index];
  const auto known = known_names(state);
  std::vector<const story::FileData*> shown;
  for (const auto& file : node.files) {
    if (file.hidden.value_or(false) && !options.show_hidden) continue;
    if (file_visible(state, file)) shown.push_back(&file);
  }
  if (shown.empty()) {
    reply.lines.push_back(emit_line(state, key::ls_empty, LineStyle::sys));
  } else {
    const bool reading = state.story->reading.has_value();
    // In a story without reading levels the long option is accepted but has no effect.
    const bool long_rows = reading && options.long_rows;
    std::string rows;
    for (const auto* file : shown) {
      if (!rows.empty()) rows += '\n';
      rows += long_rows ? long_row(state, *file) : short_row(state, *file, known);
    }
    // With reading levels the legend appears only if a short row has a diamond to explain. This
    // must be settled before the rows are moved into the reply.
    const bool legend = !reading || (!long_rows && rows.find("◆") != std::string::npos);
    reply.lines.push_back(TextLine{std::move(rows), LineStyle::plain});
    if (legend) reply.lines.push_back(emit_line(state, key::ls_legend, LineStyle::sys));
  }
  if (discovered) {
    reply.lines.push_back(TextLine{"› " + emit_text(state, key::bug_ls_ruri1), LineStyle::ruri});
    reply.lines.push_back(TextLine{"› " + emit_text(state, key::bug_ls_ruri2), LineStyle::ruri});
  }
  return reply;
}

// The whole argument is compared with the file name, so names with spaces work and case matters. A
// file that is not visible gets the same answer as one that does not exist.
CommandReply read_file(CommandContext& ctx) {
  GameState& state = ctx.state;
  if (!ctx.owned) return single_line_reply(ctx.not_owned);
  if (ctx.arguments.empty()) return single_line_reply(emit_text(state, key::read_usage));
  const auto& node = state.story->nodes[ctx.node_index];
  auto found = std::find_if(node.files.begin(), node.files.end(), [&](const auto& file) {
    return file.name == ctx.arguments && file_visible(state, file);
  });
  if (found == node.files.end()) {
    return single_line_reply(emit_text(state, key::read_not_found, {ctx.arguments}));
  }
  const story::FileData& file = *found;
  CommandReply reply{{}, true};
  // A refused file leaves no trace in the state: nothing is learned or remembered, and no beats
  // run, so the first readable attempt still counts as the first.
  if (!part_readable(state, file)) {
    const auto& refuse = state.story->reading->refuse;
    reply.lines.push_back(protagonist_thought(*state.story, refuse ? *refuse : emit_text(state, key::read_cannot)));
    reply.lines.push_back(TextLine{world::file_meta_rows(state, file), LineStyle::sys});
    return reply;
  }
  read_lines(state, file, reply.lines);
  const std::string path = memory_path(state.current_host, file.name);
  // The text is already in the reply at this point, so beats and memory messages come after it.
  // Fragments are tracked as pieces of a set, other files as memories.
  if (file.fragment) {
    read_fragment(state, file, path, reply.lines);
  } else {
    remember_file(state, file, path, reply.lines);
  }
  return reply;
}

}  // namespace hv::engine
