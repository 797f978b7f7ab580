/*
 * Compares the two language tables and returns its findings as lines of text. It first builds one
 * sorted list of expected keys from both tables and the engine's own key lists, and tests each
 * table against it. Then it compares the placeholder sets of the keys that both tables hold.
 */
#include "engine/text_table_check.hpp"

#include <set>
#include <string_view>

#include "engine/text_keys.hpp"

namespace hv::engine {

namespace {

struct NamedTable {
  std::string_view code;
  const TextTable& table;
};

// The "{i}" markers of a text, in order of their numbers.
std::set<std::string> placeholders(std::string_view text) {
  std::set<std::string> found;
  // Resuming one past the last brace lets a marker be found right after a stray one: "{{0}" still
  // yields "{0}".
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // At least one digit and a closing brace are required, so "{}" and "{name}" do not count. The
    // set drops repeats, so using "{0}" twice in one language and once in the other agrees.
    if (end > open + 1 && end < text.size() && text[end] == '}') found.insert(std::string(text.substr(open, end - open + 1)));
  }
  return found;
}

std::string joined(const std::set<std::string>& markers) {
  if (markers.empty()) return "none";
  std::string text;
  for (const auto& marker : markers) text += (text.empty() ? "" : " ") + marker;
  return text;
}

void check_lacking(const NamedTable& table, const std::vector<std::string>& keys, std::vector<std::string>& problems) {
  for (const auto& key : keys) {
    if (!table.table.contains(key)) problems.push_back(std::string(table.code) + " lacks \"" + key + "\"");
  }
}

}  // namespace

std::vector<std::string> check_text_tables(const TextTable& portuguese, const TextTable& english) {
  const NamedTable pt{"pt-BR", portuguese};
  const NamedTable en{"en", english};
  std::vector<std::string> problems;

  std::vector<std::string> expected;
  for (const auto& [key, text] : portuguese.texts()) expected.push_back(key);
  for (const auto& [key, text] : english.texts()) expected.push_back(key);
  for (const auto key : static_text_keys()) expected.emplace_back(key);
  for (auto& key : dynamic_text_keys()) expected.push_back(std::move(key));
  // The set removes duplicates, so a key found in several sources is reported at most once per
  // table.
  std::set<std::string> unique(expected.begin(), expected.end());
  expected.assign(unique.begin(), unique.end());
  check_lacking(pt, expected, problems);
  check_lacking(en, expected, problems);

  for (const auto& [key, text] : portuguese.texts()) {
    const std::string* other = english.find(key);
    // Already reported as lacking above, which is also why walking only the Portuguese keys is
    // enough here.
    if (!other) continue;
    const auto ours = placeholders(text);
    const auto theirs = placeholders(*other);
    if (ours != theirs) {
      problems.push_back("\"" + key + "\": placeholders " + joined(ours) + " in pt-BR, " + joined(theirs) + " in en");
    }
  }
  return problems;
}

}  // namespace hv::engine
