#pragma once

// The two language versions of one story are one chapter: the same keys,
// ids, list lengths, numbers, flags, marks, knowledge names and addresses;
// only what the player reads differs. compare_versions finds every place
// where they part.
//
// Both the comparison and the story lint look at a document as a value tree
// (the records as their dump writes them, absent fields left out) and name a
// place in it by its path, as in `nodes[3].files[1].beats[0].ifKnows[0]`.
// Map keys that are not plain words are quoted: `ifMarks["base.final"]`.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"
#include "story/story_data.hpp"

namespace hv::story {

// ---- document trees and paths ---------------------------------------------

// The document as a value tree: every present field under its JSON key.
json::Value story_tree(const StoryData& story);

// One step down a tree: an object member or a list element.
struct PathStep {
  std::string key;  // the member's key; empty for a list element
  std::size_t index = 0;
  bool element = false;
};
using TreePath = std::vector<PathStep>;

std::string path_text(const TreePath& path);

// A place pattern, written like a path with `[]` for any element, `*` for any
// key and a leading `**.` for any way down to the rest:
//   "start"                 the top-level `start`
//   "nodes[].links[]"       every link of every host
//   "**.ifMarks.*"          every entry of every `ifMarks`, wherever it stands
class PathPattern {
 public:
  explicit PathPattern(std::string_view text);
  bool matches(const TreePath& path) const;

 private:
  std::vector<std::string> steps_;  // keys, "[]" or "*"
  bool anywhere_ = false;
};

// Calls `visit` for every value of the tree below the root, in depth-first
// order (object members in key order), with the path that leads to it. Nulls
// are absent fields and are not visited.
void walk_tree(const json::Value& root, const std::function<void(const TreePath&, const json::Value&)>& visit);

// ---- language parity -------------------------------------------------------

struct ParityDifference {
  std::string path;
  std::string what;
  bool operator==(const ParityDifference&) const = default;
};

// Every place where the two versions differ in anything but a player-facing
// text, in tree order. The story's `id` (of the first version) picks the
// exceptions that hold for some stories only.
std::vector<ParityDifference> compare_versions(const StoryData& first, const StoryData& second);

}  // namespace hv::story
