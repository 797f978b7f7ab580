#include "story/parity.hpp"

#include <algorithm>
#include <array>

#include "json/writer.hpp"

namespace hv::story {

// ---- document trees and paths ---------------------------------------------

json::Value story_tree(const StoryData& story) {
  json::Writer writer;
  write_value(writer, story);
  auto tree = json::parse_json_value(writer.text());
  return tree ? std::move(*tree) : json::Value{};
}

namespace {

bool plain_word(std::string_view key) {
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

void walk_value(const json::Value& value, TreePath& path,
                const std::function<void(const TreePath&, const json::Value&)>& visit) {
  if (value.is_null()) return;
  if (!path.empty()) visit(path, value);
  if (const auto* list = value.as_array()) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      path.push_back({std::string(), i, true});
      walk_value((*list)[i], path, visit);
      path.pop_back();
    }
  } else if (const auto* members = value.as_object()) {
    for (const auto& [key, member] : *members) {
      path.push_back({key, 0, false});
      walk_value(member, path, visit);
      path.pop_back();
    }
  }
}

}  // namespace

std::string path_text(const TreePath& path) {
  std::string text;
  for (const auto& step : path) {
    if (step.element) {
      text += "[" + std::to_string(step.index) + "]";
    } else if (!plain_word(step.key)) {
      text += "[" + json::quote_json(step.key) + "]";
    } else {
      if (!text.empty()) text += '.';
      text += step.key;
    }
  }
  return text;
}

PathPattern::PathPattern(std::string_view text) {
  if (text.substr(0, 3) == "**.") {
    anywhere_ = true;
    text.remove_prefix(3);
  }
  while (!text.empty()) {
    const std::size_t dot = text.find('.');
    std::string_view part = text.substr(0, dot);
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    const std::size_t bracket = part.find("[]");
    if (bracket != 0) steps_.emplace_back(part.substr(0, bracket));
    for (std::size_t at = bracket; at != std::string_view::npos; at = part.find("[]", at + 2)) {
      steps_.emplace_back("[]");
    }
  }
}

bool PathPattern::matches(const TreePath& path) const {
  if (anywhere_ ? path.size() < steps_.size() : path.size() != steps_.size()) return false;
  const std::size_t offset = path.size() - steps_.size();
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const PathStep& step = path[offset + i];
    const std::string& want = steps_[i];
    if (want == "[]") {
      if (!step.element) return false;
    } else if (step.element || (want != "*" && want != step.key)) {
      return false;
    }
  }
  return true;
}

void walk_tree(const json::Value& root, const std::function<void(const TreePath&, const json::Value&)>& visit) {
  TreePath path;
  walk_value(root, path, visit);
}

// ---- language parity -------------------------------------------------------

namespace {

// The places that hold what the player reads, and so differ between the
// versions. Everything else (ids, marks, knowledge names, addresses, host
// names, numbers, flags, conditions) must be equal. Beats always stand in
// lists, which is what "[]." before a beat's text key says. `stories` limits
// an entry to the stories named; empty means every story.
struct PlayerText {
  std::string_view place;
  std::string_view stories;
};

constexpr std::array player_texts = {
    // The chapter's own lines; the commands of the main path type the
    // version's file names, answers and replies.
    PlayerText{"title", ""},
    PlayerText{"deadlineName", ""},
    PlayerText{"deadlinePast", ""},
    PlayerText{"slackNote", ""},
    PlayerText{"helpNote", ""},
    PlayerText{"stageDown", ""},
    PlayerText{"stageMessages[]", ""},
    PlayerText{"epigraph.text", ""},
    PlayerText{"epigraph.source", ""},
    PlayerText{"mainPath[]", ""},
    // Lines of a beat, and the texts of its cues. A checkpoint's name is shown
    // when it is saved.
    PlayerText{"**.[].sys", ""},
    PlayerText{"**.[].ok", ""},
    PlayerText{"**.[].err", ""},
    PlayerText{"**.[].hl", ""},
    PlayerText{"**.[].big", ""},
    PlayerText{"**.[].huge", ""},
    PlayerText{"**.[].ruri", ""},
    PlayerText{"**.[].sentinel", ""},
    PlayerText{"**.[].dm", ""},
    PlayerText{"**.[].file", ""},
    PlayerText{"**.[].thought", ""},
    PlayerText{"**.[].objective", ""},
    PlayerText{"**.[].prompt", ""},
    PlayerText{"**.[].checkpoint", ""},
    PlayerText{"**.feed.who", ""},
    PlayerText{"**.feed.text", ""},
    PlayerText{"**.progress.label", ""},
    PlayerText{"**.event.text", ""},
    // Typed questions: their echo, refusals, accepted answers and hint line,
    // and the file that holds the answer (file names made of ordinary words
    // follow the language).
    PlayerText{"**.typed.echo", ""},
    PlayerText{"**.typed.deny[]", ""},
    PlayerText{"**.typed.answers[]", ""},
    PlayerText{"**.typed.from", ""},
    PlayerText{"**.typed.recall", ""},
    // Hosts: what a defence, a password and a handshake say and accept.
    PlayerText{"nodes[].defense.label", ""},
    PlayerText{"nodes[].defense.hint", ""},
    PlayerText{"nodes[].defense.loginText", ""},
    PlayerText{"nodes[].password.answers[]", ""},
    PlayerText{"nodes[].challenge.wrong", ""},
    PlayerText{"nodes[].challenge.recall", ""},
    PlayerText{"nodes[].challenge.steps[].ask", ""},
    PlayerText{"nodes[].challenge.steps[].answers[]", ""},
    PlayerText{"nodes[].challenge.steps[].from", ""},
    PlayerText{"nodes[].challenge.steps[].ok", ""},
    PlayerText{"nodes[].procs[].refuse", ""},
    PlayerText{"nodes[].cameras[].views[].text", ""},
    PlayerText{"nodes[].cancels[].ids[]", ""},
    // Files: names made of ordinary words follow the language (and so do the
    // memories shown by name); contents, titles and notes are texts.
    PlayerText{"nodes[].files[].name", ""},
    PlayerText{"nodes[].files[].text", ""},
    PlayerText{"**.memoryTitle", ""},
    PlayerText{"nodes[].files[].forget", ""},
    PlayerText{"nodes[].files[].meta", ""},
    PlayerText{"nodes[].files[].time", ""},
    PlayerText{"nodes[].files[].bait", ""},
    PlayerText{"nodes[].files[].parts[].text", ""},
    PlayerText{"nodes[].files[].stream[].text", ""},
    PlayerText{"shows[].file", ""},
    // People: how they speak and answer, the words a request must hold.
    PlayerText{"people[].pitch", ""},
    PlayerText{"people[].stiff", ""},
    PlayerText{"people[].wants[]", ""},
    PlayerText{"people[].lines.noPersona", ""},
    PlayerText{"people[].lines.badStyle", ""},
    PlayerText{"people[].lines.already", ""},
    PlayerText{"people[].lines.report", ""},
    PlayerText{"people[].lines.success.*", ""},
    PlayerText{"people[].lines.offTopic.*", ""},
    // What can be said to SENTINEL and what he answers.
    PlayerText{"sentinel.talk.topics[].words[]", ""},
    PlayerText{"sentinel.talk.topics[].about", ""},
    PlayerText{"sentinel.talk.topics[].say", ""},
    PlayerText{"sentinel.talk.topics[].reply", ""},
    PlayerText{"sentinel.talk.fallback[]", ""},
    // The ending choices are typed words: "sim"/"nao" against "yes"/"no" in
    // the demo and the first two chapters; the last chapter's four are the
    // same in both. A finale's commands may type translated file names.
    PlayerText{"ending.choices[].id", "desktop-demo,chapter1,chapter2"},
    PlayerText{"ending.choices[].finale.commands[]", ""},
    PlayerText{"**.then.commands[]", ""},
    // Hints and the other titled records.
    PlayerText{"hints[].ruri", ""},
    PlayerText{"hints[].try", ""},
    PlayerText{"threads[].title", ""},
    PlayerText{"echoes[].title", ""},
    PlayerText{"deadlineMask.text", ""},
    PlayerText{"hunt.who", ""},
    PlayerText{"hunt.idle", ""},
    PlayerText{"hunt.steps[].status", ""},
    PlayerText{"send.targets[].label", ""},
    // Puzzles: the word to guess is a word of the language.
    PlayerText{"puzzles[].title", ""},
    PlayerText{"puzzles[].answer", ""},
    PlayerText{"puzzles[].onWord", ""},
    // The prologue's prompt and the answers as listed (their ids are equal).
    PlayerText{"prologue.prompt", ""},
    PlayerText{"prologue.questions[].answers[].text", ""},
    // Night shift: route labels, refusals, manual texts, what needles look
    // for in translated output, the vocabulary's words and function words,
    // mail and contacts' texts.
    PlayerText{"router.routes[].label", ""},
    PlayerText{"reading.refuse", ""},
    PlayerText{"manual[].text", ""},
    PlayerText{"needles[].contains[]", ""},
    PlayerText{"needles[].lines[]", ""},
    PlayerText{"vocabulary.concepts[].word", ""},
    PlayerText{"vocabulary.free[]", ""},
    PlayerText{"mail[].subject", ""},
    PlayerText{"mail[].text", ""},
    PlayerText{"mail[].parts[].text", ""},
    PlayerText{"contacts[].name", ""},
    PlayerText{"contacts[].fallback", ""},
    PlayerText{"contacts[].topics[].reply", ""},
    PlayerText{"contacts[].topics[].subject", ""},
    // The watched desktop: window names and titles, element texts, and the
    // typed answers with their near misses and echo.
    PlayerText{"desktop.apps[].name", ""},
    PlayerText{"desktop.apps[].title", ""},
    PlayerText{"desktop.apps[].elements[].text", ""},
    PlayerText{"**.type.expects", ""},
    PlayerText{"**.type.answers[]", ""},
    PlayerText{"**.type.misses[].words[]", ""},
    PlayerText{"**.type.echo", ""},
};

// Maps whose keys and values are mark names and values: never texts, even
// where a mark is called like a beat's text key ("sentinel").
constexpr std::array mark_maps = {"**.ifMarks.*",     "**.setMarks.*", "**.marks.*", "**.notMarks.*",
                                  "**.forgiveIf[].*", "**.free.*",     "**.ifProc.*"};

struct TextRule {
  PathPattern place;
  std::vector<std::string> stories;
};

const std::vector<TextRule>& text_rules() {
  static const std::vector<TextRule> rules = [] {
    std::vector<TextRule> built;
    for (const auto& text : player_texts) {
      TextRule rule{PathPattern(text.place), {}};
      for (std::string_view rest = text.stories; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        rule.stories.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      }
      built.push_back(std::move(rule));
    }
    return built;
  }();
  return rules;
}

bool in_mark_map(const TreePath& path) {
  static const std::vector<PathPattern> patterns(mark_maps.begin(), mark_maps.end());
  return std::any_of(patterns.begin(), patterns.end(), [&](const PathPattern& p) { return p.matches(path); });
}

bool player_text(const TreePath& path, std::string_view story_id) {
  if (in_mark_map(path)) return false;
  for (const auto& rule : text_rules()) {
    if (!rule.place.matches(path)) continue;
    if (rule.stories.empty() || std::find(rule.stories.begin(), rule.stories.end(), story_id) != rule.stories.end()) {
      return true;
    }
  }
  return false;
}

std::string kind_name(const json::Value& value) {
  if (value.as_bool()) return "a flag";
  if (value.as_number()) return "a number";
  if (value.as_string()) return "a text";
  if (value.as_array()) return "a list";
  return "a record";
}

std::string shown(const json::Value& value) {
  json::Writer writer;
  writer.value(value);
  return writer.take();
}

class Comparison {
 public:
  explicit Comparison(std::string story_id) : story_id_(std::move(story_id)) {}

  void compare(const json::Value& first, const json::Value& second) {
    if (first.is_null() || second.is_null()) {
      if (first.is_null() != second.is_null()) {
        add(first.is_null() ? "only in the second version" : "only in the first version");
      }
      return;
    }
    if (first.data.index() != second.data.index()) {
      add(kind_name(first) + " in the first version, " + kind_name(second) + " in the second");
      return;
    }
    if (const auto* list = first.as_array()) {
      compare_lists(*list, *second.as_array());
    } else if (const auto* members = first.as_object()) {
      compare_members(*members, *second.as_object());
    } else if (!(shown(first) == shown(second)) && !(first.as_string() && player_text(path_, story_id_))) {
      add(shown(first) + " in the first version, " + shown(second) + " in the second");
    }
  }

  std::vector<ParityDifference> take() { return std::move(differences_); }

 private:
  void compare_lists(const json::Value::Array& first, const json::Value::Array& second) {
    if (first.size() != second.size()) {
      add(std::to_string(first.size()) + (first.size() == 1 ? " entry" : " entries") + " in the first version, " +
          std::to_string(second.size()) + " in the second");
    }
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
      path_.push_back({std::string(), i, true});
      compare(first[i], second[i]);
      path_.pop_back();
    }
  }

  void compare_members(const json::Value::Object& first, const json::Value::Object& second) {
    static const json::Value absent;
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() || b != second.end()) {
      const bool take_a = b == second.end() || (a != first.end() && a->first <= b->first);
      const bool take_b = a == first.end() || (b != second.end() && b->first <= a->first);
      path_.push_back({take_a ? a->first : b->first, 0, false});
      compare(take_a ? a->second : absent, take_b ? b->second : absent);
      path_.pop_back();
      if (take_a) ++a;
      if (take_b) ++b;
    }
  }

  void add(std::string what) { differences_.push_back({path_text(path_), std::move(what)}); }

  std::string story_id_;
  TreePath path_;
  std::vector<ParityDifference> differences_;
};

}  // namespace

std::vector<ParityDifference> compare_versions(const StoryData& first, const StoryData& second) {
  Comparison comparison(first.id.value_or(""));
  comparison.compare(story_tree(first), story_tree(second));
  return comparison.take();
}

}  // namespace hv::story
