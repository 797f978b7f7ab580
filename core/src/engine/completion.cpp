// The candidates that Tab offers for the words after a command.

#include <algorithm>

#include "engine/command_tables.hpp"
#include "engine/command_words.hpp"
#include "engine/ending.hpp"
#include "engine/story_queries.hpp"
#include "engine/text_fold.hpp"

namespace hv::engine {
namespace {

using Words = std::vector<std::string>;

// The context handed to each candidate function, built once per call of complete_line. It holds
// references, so it must not outlive the state. The night flag tells that the story has networks,
// and telnet_hosts relies on it before dereferencing them.
struct Where {
  const GameState& state;
  const story::NodeData& node;
  bool night;
};

// Counts from one: a count of 3 appends 1, 2 and 3, and a count of 0 appends nothing.
void numbers_up_to(Words& out, std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) out.push_back(std::to_string(i));
}

// Hidden files stay out even when the player has hidden_skill, and ownership of the host is not
// asked for; readable_files differs on both points.
Words shell_files(const Where& w) {
  Words out;
  if (!w.night) return out;
  for (const auto& file : w.node.files) {
    if (!file.hidden.value_or(false) && file_visible(w.state, file)) out.push_back(file.name);
  }
  return out;
}

// Offers nothing until the current host is owned. Having hidden_skill lifts the hidden flag, but
// file_visible must still agree for each file.
Words readable_files(const Where& w) {
  Words out;
  const HostRef* ref = host_ref(w.state, w.state.current_host);
  if (!ref || !ref->owned) return out;
  for (const auto& file : w.node.files) {
    if (file.hidden.value_or(false) && !w.state.hidden_skill) continue;
    if (file_visible(w.state, file)) out.push_back(file.name);
  }
  return out;
}

Words alias_names(const Where& w) {
  Words out;
  for (const auto& [name, text] : w.state.aliases) out.push_back(name);
  return out;
}

constexpr std::string_view builtin_manual[] = {"ps",   "kill", "purge", "grep",  "sort", "uniq",  "head",
                                               "tail", "wc",   "id",    "chmod", "man",  "alias", "unalias"};

Words manual_pages(const Where& w) {
  Words out;
  if (!w.night) return out;
  if (w.state.story->manual) {
    for (const auto& page : *w.state.story->manual) out.push_back(page.name);
  }
  for (const auto topic : builtin_manual) {
    // A built-in topic needs its own entry in the text table: without a text under man.kill, the
    // topic kill is left out.
    if (w.state.text->contains("man." + std::string(topic))) out.emplace_back(topic);
  }
  return out;
}

// Depends on the current node having chat and not on networks; a person without lines is left out.
Words chat_people(const Where& w) {
  Words out;
  if (!w.node.chat.value_or(false)) return out;
  for (const auto& person : w.state.story->people) {
    if (person.lines) out.push_back(person.id);
  }
  return out;
}

Words personas(const Where& w) {
  Words out;
  for (const auto& person : w.state.story->people) {
    if (person.style || person.own.value_or(false)) out.push_back(person.id);
  }
  return out;
}

Words help_words(const Where& w) {
  Words out;
  for (const auto word : available_commands(*w.state.story)) out.emplace_back(word);
  return out;
}

// The current host is skipped in both modes. With discovered_only a node also needs a host entry
// marked discovered, which is how link_hosts calls it; trace_hosts passes false and so lists
// undiscovered addresses too.
Words other_hosts(const Where& w, bool discovered_only) {
  Words out;
  for (const auto& node : w.state.story->nodes) {
    if (node.ip == w.state.current_host) continue;
    const HostRef* ref = host_ref(w.state, node.ip);
    if (discovered_only && !(ref && ref->discovered)) continue;
    out.push_back(node.ip);
  }
  return out;
}

Words link_hosts(const Where& w) { return other_hosts(w, true); }
Words trace_hosts(const Where& w) { return w.night ? other_hosts(w, false) : Words{}; }

Words telnet_hosts(const Where& w) {
  Words out;
  if (!w.night) return out;
  const auto& nets = *w.state.story->networks;
  for (const auto& node : w.state.story->nodes) {
    if (node.ip == w.state.current_host || !node.nets) continue;
    // One matching network is enough: a node on networks a and b is listed when just b has telnet.
    // The result holds node names, whereas other_hosts gives addresses.
    const bool legacy = std::any_of(node.nets->begin(), node.nets->end(), [&](const std::string& id) {
      return std::any_of(nets.begin(), nets.end(), [&](const auto& n) { return n.id == id && n.telnet.value_or(false); });
    });
    if (legacy) out.push_back(node.name);
  }
  return out;
}

Words process_names(const Where& w) {
  Words out;
  if (!w.night) return out;
  for (const auto& proc : host_processes(w.state, w.state.current_host)) {
    // Ended processes are recorded as host#name, so ending a process on one host does not hide its
    // namesake on another.
    if (!w.state.terminated.count(w.state.current_host + "#" + proc.name)) out.push_back(proc.name);
  }
  return out;
}

Words at_jobs(const Where& w) {
  Words out;
  if (!w.night || !w.node.jobs) return out;
  for (const auto& job : *w.node.jobs) {
    const std::string key = w.state.current_host + "#" + job.id;
    // A job without a kind counts as cron and is left out. Jobs that have run are looked up as
    // host#id, the same key shape the processes use.
    if (job.kind.value_or("cron") == "at" && !w.state.jobs_run.count(key)) out.push_back(job.id);
  }
  return out;
}

// The numbers are positions in report_events starting at 1, so four events give 1 to 4.
Words omit_numbers(const Where& w) {
  Words out;
  if (w.night) numbers_up_to(out, w.state.report_events.size());
  return out;
}

Words contact_ids(const Where& w) {
  Words out;
  if (!w.night || !w.state.story->contacts) return out;
  for (const auto& contact : *w.state.story->contacts) out.push_back(contact.id);
  return out;
}

// Mailbox positions come first, then the contact ids, which contact_ids leaves empty when the
// story has no contacts.
Words mail_items(const Where& w) {
  Words out;
  if (!w.night) return out;
  numbers_up_to(out, w.state.mailbox.size());
  for (auto& id : contact_ids(w)) out.push_back(std::move(id));
  return out;
}

Words report_words(const Where& w) {
  return w.night && w.state.story->reports ? Words{"send", "note"} : Words{};
}

Words route_ids(const Where& w) {
  Words out;
  if (!w.night || !w.state.story->router) return out;
  for (const auto& route : w.state.story->router->routes) out.push_back(route.id);
  return out;
}

Words camera_ids(const Where& w) {
  Words out;
  if (!w.night || !w.node.cameras) return out;
  for (const auto& camera : *w.node.cameras) out.push_back(camera.id);
  return out;
}

// With networks the current node's stations are the whole answer and the story's send block is not
// read. Without them that block counts just while the player is on the host it names.
Words send_targets(const Where& w) {
  if (w.night) return w.node.stations.value_or(Words{});
  Words out;
  const auto& send = w.state.story->send;
  if (!send || send->at != w.state.current_host) return out;
  for (const auto& target : send->targets) out.push_back(target.id);
  return out;
}

Words talk_topics(const Where& w) {
  Words out;
  const auto& talk = w.state.story->sentinel.talk;
  if (!talk) return out;
  // Marks given by the story take over the decision completely; attention_on matters just when the
  // talk has none.
  const bool open = talk->if_marks ? marks_match(w.state.marks, talk->if_marks) : w.state.attention_on;
  if (open) numbers_up_to(out, talk->topics.size());
  return out;
}

// Recovers file names from stored memories by rebuilding the key of each file on the memory's host
// and comparing it with the stored one. A memory whose file is not found adds nothing.
Words memory_files(const Where& w) {
  Words out;
  for (const auto& memory : w.state.memories) {
    const auto* node = host_node(w.state, memory.host);
    // The key below is built from the node's own address, so a node whose address differs from the
    // stored host is passed over.
    if (!node || node->ip != memory.host) continue;
    for (const auto& file : node->files) {
      if (memory_path(node->ip, file.name) == memory.key) {
        out.push_back(file.name);
        break;
      }
    }
  }
  return out;
}

Words forget_items(const Where& w) {
  // This is a copy of the carried list, so appending the memory names leaves the game state
  // untouched.
  Words out = w.state.carried;
  for (auto& name : memory_files(w)) out.push_back(std::move(name));
  return out;
}

Words carriable(const Where& w) {
  Words out;
  for (const auto* echo : carriable_echoes(w.state)) out.push_back(echo->id);
  return out;
}

// Outside the choosing phase nothing is offered; within it the ids are those that reply_prompt
// shows, since both use available_choices.
Words choice_ids(const Where& w) {
  Words out;
  if (w.state.phase != Phase::choosing) return out;
  for (const auto* choice : available_choices(w.state)) out.push_back(choice->id);
  return out;
}

Words app_names(const Where& w) {
  Words out;
  if (!desktop_host_owned(w.state)) return out;
  // The desktop pointer is dereferenced without a test, so desktop_host_owned has to be false for
  // a chapter without a desktop.
  for (const auto& app : chapter_desktop(*w.state.story)->apps) out.push_back(lower_case(fold_text(app.name)));
  return out;
}

// Keeps the order of the open list, and an id that matches no app is dropped.
Words open_windows(const Where& w) {
  Words out;
  if (!w.state.desktop || !desktop_host_owned(w.state)) return out;
  const auto& apps = chapter_desktop(*w.state.story)->apps;
  for (const auto& id : w.state.desktop->open) {
    auto app = std::find_if(apps.begin(), apps.end(), [&](const auto& a) { return a.id == id; });
    if (app != apps.end()) out.push_back(lower_case(fold_text(app->name)));
  }
  return out;
}

using Candidates = Words (*)(const Where&);

// The candidates are plain function pointers, so a lambda in the table must not capture anything.
struct CompletionRow {
  std::string_view word;
  Candidates candidates;
};

// Searched from the top by exact match, so each word must be in the form canonical_command
// returns; an alias placed here would not be reached. Words that take the same arguments share a
// function, as kill and purge do.
constexpr CompletionRow rows[] = {
    {"ip", [](const Where& w) { return w.night ? Words{"route"} : Words{}; }},
    {"wc", shell_files},      {"cp", shell_files},       {"grep", shell_files},     {"sort", shell_files},
    {"uniq", shell_files},    {"head", shell_files},     {"tail", shell_files},     {"diff", shell_files},
    {"chmod", shell_files},   {"read", readable_files},  {"inspect", readable_files}, {"unalias", alias_names},
    {"crontab", [](const Where& w) { return w.night ? Words{"-l", "-r"} : Words{}; }},
    {"date", [](const Where& w) { return w.night ? Words{"-s"} : Words{}; }},
    {"man", manual_pages},    {"ask", chat_people},      {"impersonate", personas}, {"help", help_words},
    {"link", link_hosts},     {"traceroute", trace_hosts}, {"telnet", telnet_hosts}, {"kill", process_names},
    {"purge", process_names}, {"atrm", at_jobs},         {"omit", omit_numbers},    {"mail", mail_items},
    {"write", contact_ids},   {"report", report_words},  {"route", route_ids},      {"watch", camera_ids},
    {"send", send_targets},   {"talk", talk_topics},     {"show", memory_files},    {"forget", forget_items},
    {"carry", carriable},     {"reply", choice_ids},     {"open", app_names},       {"look", open_windows},
    {"type", open_windows},   {"focus", open_windows},   {"close", open_windows},   {"click", open_windows},
};

}  // namespace

std::vector<std::string> complete_line(const GameState& state, std::string_view typed) {
  // Lowercasing and resolving to the canonical word happen before the lookup, so the rows need no
  // variants. A word without a row ends in an empty list.
  const std::string word = canonical_command(lower_case(typed));
  const auto* node = host_node(state, state.current_host);
  if (!node) return {};
  const Where where{state, *node, has_networks(*state.story)};
  for (const auto& row : rows) {
    if (row.word == word) return row.candidates(where);
  }
  return {};
}

}  // namespace hv::engine
