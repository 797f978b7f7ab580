/*
 * Decides from a chapter's data which words of the help groups it offers. available_commands walks
 * the groups in their own order and puts each word to command_available. That function first turns
 * down the words of never_offered and those outside the groups, then runs through a chain of tests
 * where the first one that applies to the word settles the answer. No game state is passed in, so
 * progress in play does not change the result.
 */
#include "engine/command_words.hpp"

#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {
namespace {

constexpr std::string_view never_offered[] = {"ruri", "share", "pause", "cancel", "ending", "credits"};
constexpr std::string_view campaign_only[] = {"ask", "hide", "sign", "spread", "impersonate"};
constexpr std::string_view archive_words[] = {"show", "carry", "forget"};
constexpr std::string_view puzzle_words[] = {"puzzles", "guess", "tap"};

template <class Pred>
bool any_node(const story::StoryData& story, Pred pred) {
  return std::any_of(story.nodes.begin(), story.nodes.end(), pred);
}

bool in_help_groups(std::string_view word) {
  for (const auto& group : help_groups()) {
    if (std::find(group.words.begin(), group.words.end(), word) != group.words.end()) return true;
  }
  return false;
}

// Needs s.networks to be set, because the telnet test dereferences it unchecked; command_available
// makes sure of that by testing night first. A network word without a test here counts as offered.
bool network_word_offered(const story::StoryData& s, std::string_view w) {
  if (w == "lp") return any_node(s, [](const auto& n) { return n.printer.has_value(); });
  if (w == "cp") {
    return any_node(s, [](const auto& n) {
      return std::any_of(n.files.begin(), n.files.end(), [](const auto& f) { return f.copy_of.has_value(); });
    });
  }
  if (w == "report" || w == "omit") return s.reports.has_value();
  if (w == "mail" || w == "write") return s.contacts.has_value() || s.mail.has_value();
  if (w == "route") return s.router.has_value();
  if (w == "telnet") {
    return std::any_of(s.networks->begin(), s.networks->end(), [](const auto& n) { return n.telnet.value_or(false); });
  }
  return true;
}

}  // namespace

bool command_available(const story::StoryData& s, std::string_view w) {
  if (is_one_of(never_offered, w) || !in_help_groups(w)) return false;
  const bool desktop = chapter_desktop(s) != nullptr;
  const bool night = s.networks.has_value();
  // This comes before the table tests because two things can grant watch: a desktop, or networks
  // together with a node that has cameras.
  if (w == "watch") return desktop || (night && any_node(s, [](const auto& n) { return n.cameras.has_value(); }));
  if (is_desktop_word(w)) return desktop;
  if (is_network_command(w)) return night && network_word_offered(s, w);
  if (is_one_of(campaign_only, w)) return !night;
  if (is_one_of(archive_words, w)) return s.memory_limit.has_value();
  if (w == "login") return s.hunt.has_value();
  if (w == "trace") return s.hunt.has_value() || s.stop_at.has_value();
  if (w == "send") {
    return s.hunt.has_value() || (night && any_node(s, [](const auto& n) { return n.stations.has_value(); }));
  }
  if (w == "wait") return night || s.stop_at.has_value();
  if (is_one_of(puzzle_words, w)) return s.puzzles && !s.puzzles->empty();
  // A help word that none of the tests above claims is offered in every chapter.
  return true;
}

std::vector<std::string_view> available_commands(const story::StoryData& story) {
  std::vector<std::string_view> out;
  for (const auto& group : help_groups()) {
    for (const auto word : group.words) {
      if (command_available(story, word)) out.push_back(word);
    }
  }
  return out;
}

}  // namespace hv::engine
