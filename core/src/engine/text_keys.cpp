/*
 * Gathers the text keys the engine can ask for, so that tables can be compared with them.
 * static_text_keys expands the macro list into views of the constants, while dynamic_text_keys
 * builds new strings from the presence, scene, help and skill tables plus the variant suffixes. A
 * new entry in one of those tables extends the result without a change here.
 */
#include "engine/text_keys.hpp"

#include "engine/command_tables.hpp"
#include "engine/presence.hpp"
#include "engine/skills_view.hpp"

namespace hv::engine {

std::vector<std::string_view> static_text_keys() {
  // Each row expands to its constant and a comma, and the trailing comma is allowed in a braced
  // list.
  return {
#define HV_LIST_KEY(name, text) key::name,
      HV_TEXT_KEYS(HV_LIST_KEY)
#undef HV_LIST_KEY
  };
}

std::vector<std::string> dynamic_text_keys() {
  std::vector<std::string> keys;
  const auto add = [&keys](std::string_view prefix, std::string_view name) {
    keys.push_back(std::string(prefix) + std::string(name));
  };
  for (const auto name : presence_names) add(key::presence_prefix, name);
  for (const auto name : scene_names) add(key::scene_prefix, name);
  for (const auto& group : help_groups()) {
    // The label is added before the words are filtered, so a group made up of network commands
    // still needs one.
    add(key::help_group_prefix, group.name);
    for (const auto word : group.words) {
      // The network chapters' commands bring their help with their handlers.
      if (is_network_command(word)) continue;
      add(key::help_use_prefix, word);
      add(key::help_doc_prefix, word);
    }
  }
  // Variants the look-ups ask for: the night shift's protagonist, and the
  // singular of counted texts.
  for (const auto name : {"read.remember", "end.report", "help.group.desktop", "inspect.owned"}) add(name, ".sentinel");
  for (const auto id : skill_ids) {
    add(key::skill_prefix, std::string(id) + ".name");
    add(key::skill_prefix, std::string(id) + ".desc");
  }
  // These get the ".one" form that text_count looks for when the count is 1, as in
  // "file.lines.one".
  for (const auto name : {"end.memories", "end.fragments", "end.sentinel.purged", "end.web.purged", "file.lines",
                          "purge.memories", "hint.nudgeLeft"}) {
    add(name, ".one");
  }
  return keys;
}

}  // namespace hv::engine
