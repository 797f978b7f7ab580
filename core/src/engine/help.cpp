// `help`: the chapter's commands by group, or one command explained with its
// cost and its other names.

#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/command_words.hpp"
#include "engine/did_you_mean.hpp"
#include "engine/executor.hpp"
#include "engine/line_processor.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_fold.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

// For these words explanation() builds the example from the first completion the current state
// offers, so it can differ from one moment to the next. Other words use a fixed text.
constexpr std::string_view completed_examples[] = {
    "ask",  "type", "click", "man",   "read",  "link",  "show",   "send",    "look",       "open",
    "carry", "focus", "close", "reply", "purge", "forget", "inspect", "traceroute", "impersonate"};
// These must also stand in the list above to have an effect, since the ellipsis is added only to a
// completed example.
constexpr std::string_view ellipsis_examples[] = {"ask", "type", "click"};

// The help names "chapter" under "chapters" and "unalias" under "alias".
std::string help_word(std::string word) {
  if (word == "chapter") return "chapters";
  if (word == "unalias") return "alias";
  return word;
}

// The order is a priority: variant_key takes the first variant that has a text, so in a chapter
// with both networks and a hunt, "web" is tried before "hunt".
std::vector<std::string_view> help_variants(const story::StoryData& story) {
  std::vector<std::string_view> out;
  if (story.networks) out.push_back("web");
  if (story.stop_at) out.push_back("end");
  if (story.hunt) out.push_back("hunt");
  if (story.memory_limit) out.push_back("archive");
  if (chapter_desktop(story)) out.push_back("desktop");
  return out;
}

// Finds the most specific text key for a word. For the word "look" in a chapter with only a hunt
// it tries the prefix plus "look.hunt", then falls back to the prefix plus "look". The fallback is
// returned without checking that the table has it.
std::string variant_key(const GameState& state, std::string_view prefix, std::string_view word) {
  const std::string plain = std::string(prefix) + std::string(word);
  for (const auto variant : help_variants(*state.story)) {
    const std::string candidate = plain + "." + std::string(variant);
    if (state.text->contains(candidate)) return candidate;
  }
  return plain;
}

// Reads the synonym table backwards, from command to synonyms. Commands pass through help_word
// first, so synonyms of "unalias" appear under "alias". Synonyms that folding would change are
// left out, and sorting makes the result independent of the table's order.
std::vector<std::string> help_aliases(std::string_view word) {
  std::vector<std::string> out;
  for (const auto& row : command_synonyms()) {
    if (help_word(std::string(row.command)) == word && fold_text(row.synonym) == row.synonym) {
      out.emplace_back(row.synonym);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The first source that knows the word wins: the story's own price, then the command table, then
// the module table. `hint` is answered before them because give_hint moves the clock by its own
// constant; the two numbers must stay equal. Zero is shown as free.
std::int64_t help_minutes(const GameState& state, std::string_view word) {
  if (word == "hint") return 10;
  if (auto minutes = story_minutes(*state.story, word)) return *minutes;
  if (auto cost = command_cost(word)) return cost->minutes;
  if (auto cost = module_command_cost(word)) return cost->minutes;
  return 0;
}

Lines listing(const GameState& state) {
  struct Row {
    std::string label;
    std::string words;
  };
  // Rows are collected before anything is printed, because the column width depends on the longest
  // label of all.
  std::vector<Row> rows;
  std::size_t width = 0;
  for (const auto& group : help_groups()) {
    std::string words;
    for (const auto word : group.words) {
      if (!command_available(*state.story, word)) continue;
      if (!words.empty()) words += " · ";
      words += word;
    }
    // A group with no command available in this chapter is dropped before its label can widen the
    // column.
    if (words.empty()) continue;
    Row row{emit_text(state, std::string(key::help_group_prefix) + std::string(group.name)), std::move(words)};
    width = std::max(width, char_count(row.label));
    rows.push_back(std::move(row));
  }
  // Leaves a gap of two after the longest label: labels of 5 and 9 characters both get a column of
  // 11.
  width += 2;
  std::string text = emit_text(state, key::help_title);
  for (const auto& row : rows) text += "\n  " + pad_right(row.label, width) + row.words;
  text += "\n" + emit_text(state, key::help_more);
  Lines out{TextLine{std::move(text), LineStyle::sys}};
  if (state.story->help_note) out.push_back(TextLine{*state.story->help_note, LineStyle::sys});
  return out;
}

Lines explanation(const GameState& state, const std::string& word) {
  std::string text = emit_text(state, variant_key(state, key::help_use_prefix, word));
  const std::string doc = emit_text(state, variant_key(state, key::help_doc_prefix, word));
  for (const auto piece : split_lines(doc)) text += "\n  " + std::string(piece);
  std::optional<std::string> example;
  if (is_one_of(completed_examples, word)) {
    const auto candidates = complete_line(state, word);
    // With the word "ask" and a first candidate "x" the example reads "ask x …"; with "read" it
    // would be "read x". No candidate leaves the example unset, so the fixed text below gets its
    // turn.
    if (!candidates.empty()) example = word + " " + candidates.front() + (is_one_of(ellipsis_examples, word) ? " …" : "");
  }
  const std::string fixed = std::string(key::help_example_prefix) + word;
  // The key is checked first because a fixed example is optional; without either kind the example
  // line is left out.
  if (!example && state.text->contains(fixed)) example = emit_text(state, fixed);
  if (example) text += "\n  " + emit_text(state, key::help_example, {*example});
  const std::int64_t minutes = help_minutes(state, word);
  std::string cost = minutes != 0 ? emit_text(state, key::help_cost, {std::to_string(minutes)})
                                  : emit_text(state, key::help_free);
  const auto names = help_aliases(word);
  if (!names.empty()) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    // The other names share the line with the cost, so the names are joined first and added behind
    // a dot.
    cost += " · " + emit_text(state, key::help_also, {joined});
  }
  text += "\n  " + cost;
  return {TextLine{std::move(text), LineStyle::sys}};
}

}  // namespace

Lines help_command(const GameState& state, std::string_view arguments) {
  const auto words = split_words(arguments);
  if (words.empty()) return listing(state);
  // Two forms are kept: `typed` for the messages and the suggestion, `word` for the lookup. Only
  // the first argument counts; further words are ignored.
  const std::string typed = lower_case(words.front());
  const std::string word = help_word(canonical_command(typed));
  // A command that exists but is not available in this chapter falls through and is answered like
  // an unknown word.
  if (command_available(*state.story, word)) return explanation(state, word);
  Lines out{emit_line(state, key::help_nothing, LineStyle::sys, {typed})};
  const bool desktop = chapter_desktop(*state.story) != nullptr;
  if (auto suggestion = did_you_mean(typed, desktop, has_networks(*state.story))) {
    const std::string offered = help_word(*suggestion);
    // The suggestion is checked against the chapter too, so help does not offer a word that it
    // would then refuse to explain.
    if (command_available(*state.story, offered)) {
      out.push_back(emit_line(state, key::unknown_did_you_mean, LineStyle::sys, {"help " + offered}));
    }
  }
  return out;
}

CommandReply help_arm(CommandContext& ctx) { return {help_command(ctx.state, ctx.arguments), false}; }

}  // namespace hv::engine
