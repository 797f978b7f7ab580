/*
 * Turns JSON documents into key-to-text tables and fills the numbered placeholders in their texts.
 * A language code picks a slot, whose embedded file is parsed once and then shared. Looking up a
 * text falls back to the key itself, and the result then goes through placeholder filling. The
 * slots are the only state kept between calls.
 */
#include "engine/text_table.hpp"

#include <mutex>
#include <vector>

#include "embedded_file.hpp"
#include "json/value.hpp"

namespace hv::engine {

std::span<const hv::EmbeddedFile> embedded_text_tables();

TextTable TextTable::parse(std::string_view document) {
  auto value = json::parse_json_value(document);
  if (!value || !value->as_object()) return {};
  Map texts;
  for (const auto& [name, member] : *value->as_object()) {
    const std::string* text = member.as_string();
    // One member that is not a string rejects the whole document, so a half-read table never gets
    // out.
    if (!text) return {};
    texts.emplace(name, *text);
  }
  return TextTable(std::move(texts));
}

// The pointer leads into the map, so it must not outlive the table.
const std::string* TextTable::find(std::string_view key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : &it->second;
}

namespace {

struct BuiltinTable {
  std::string_view file_name;
  std::once_flag once;
  std::shared_ptr<const TextTable> table;
};

BuiltinTable& builtin_slot(std::size_t index) {
  static BuiltinTable slots[2] = {{"pt-BR.json", {}, {}}, {"en.json", {}, {}}};
  return slots[index];
}

}  // namespace

std::shared_ptr<const TextTable> builtin_text_table(std::string_view language_code) {
  const std::size_t index = language_code == "pt-BR" ? 0 : language_code == "en" ? 1 : 2;
  if (index > 1) return std::make_shared<const TextTable>();
  BuiltinTable& slot = builtin_slot(index);
  // Concurrent first callers wait here until one has filled the slot. If the parse throws, the
  // flag stays unset and the next call tries again.
  std::call_once(slot.once, [&slot] {
    std::string_view bytes;
    for (const auto& file : embedded_text_tables()) {
      if (file.name == slot.file_name) bytes = file.bytes;
    }
    slot.table = std::make_shared<const TextTable>(TextTable::parse(bytes));
  });
  return slot.table;
}

std::string fill_placeholders(std::string text, std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string pattern = "{" + std::to_string(i) + "}";
    if (text.find(pattern) == std::string::npos) continue;
    std::string out;
    out.reserve(text.size() + arguments[i].size());
    std::size_t from = 0;
    // The search resumes after the replaced marker in the old text, so an argument that itself
    // contains "{0}" cannot loop. A later argument still applies to it: "{0}" with arguments "{1}"
    // and "x" becomes "{1}", then "x".
    for (std::size_t at; (at = text.find(pattern, from)) != std::string::npos; from = at + pattern.size()) {
      out.append(text, from, at - from);
      out.append(arguments[i]);
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
  }
  return text;
}

std::string fill_text(const TextTable& table, std::string_view key, std::span<const std::string_view> arguments) {
  const std::string* found = table.find(key);
  return fill_placeholders(found ? *found : std::string(key), arguments);
}

std::string fill_text_owned(const TextTable& table, std::string_view key, std::span<const std::string> arguments) {
  // The views borrow from the arguments, which outlive this call; the returned string owns its
  // text.
  std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return fill_text(table, key, views);
}

}  // namespace hv::engine
