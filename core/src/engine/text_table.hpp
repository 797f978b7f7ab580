#pragma once

// The texts of one language: an ordered map from dotted key to text. Every
// player-facing text goes through here; a missing key shows as the key itself,
// so an incomplete table shows keys instead of failing.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace hv::engine {

class TextTable {
 public:
  using Map = std::map<std::string, std::string, std::less<>>;

  TextTable() = default;
  explicit TextTable(Map texts) : texts_(std::move(texts)) {}

  // Reads a JSON object whose members are all strings (a repeated key keeps
  // its later text). A document that does not read gives an empty table.
  static TextTable parse(std::string_view document);

  // The text of the key, or nullptr when the table lacks it.
  const std::string* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  const Map& texts() const { return texts_; }

 private:
  Map texts_;
};

// The built-in table of a language code ("pt-BR" or "en"), parsed on first use
// and shared for the rest of the process. Any other code gives an empty table.
std::shared_ptr<const TextTable> builtin_text_table(std::string_view language_code);

// Replaces every "{i}" by argument i, for i = 0, 1, ... in order; later steps
// work on the result of earlier ones.
std::string fill_placeholders(std::string text, std::span<const std::string_view> arguments);

// The key's text (or the key) with its placeholders filled.
std::string fill_text(const TextTable& table, std::string_view key, std::span<const std::string_view> arguments = {});

// The same for arguments built as owned texts.
std::string fill_text_owned(const TextTable& table, std::string_view key, std::span<const std::string> arguments);

}  // namespace hv::engine
