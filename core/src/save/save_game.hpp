#pragma once

// One saved game. It holds no game state: the chapter, the language, the marks
// the game started with, the hint allowance and every typed line, so that the
// game is rebuilt by replaying the lines into a fresh game of that chapter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/reader.hpp"
#include "json/value.hpp"
#include "result.hpp"
#include "save/save_json_text.hpp"
#include "story/catalogue.hpp"
#include "story/schema.hpp"

namespace hv::save {

struct SaveGame {
  // 2 when `commands` begin at the very start of the chapter, prologue
  // answers included; 1 when the game skipped the prologue. Saves from
  // before the field existed read as 1.
  std::uint64_t version = 1;
  std::string chapter;
  story::Language language = story::Language::pt_br;
  std::vector<std::string> commands;
  std::optional<TextMap> marks;  // the starting marks; absent when it began with none
  std::optional<std::string> hints;  // "unlimited" or the hint budget in decimal
  std::uint64_t clock = 0;          // game minutes since midnight of the chapter's first day
  std::string saved_at;             // RFC 3339, UTC

  bool operator==(const SaveGame&) const = default;
};

// Why a stored record was refused: not a valid record, or a stored time that
// does not read as one.
struct SaveReadError {
  enum class Kind : std::uint8_t { json, bad_time };
  Kind kind = Kind::json;
  std::string text;  // the reader's message, or the refused time text
};

// Reads a saved game from the JSON text inside a save file. Unknown keys are
// skipped, a repeated key is an error, null is a missing optional key.
Result<SaveGame, SaveReadError> parse_save(std::string_view json_text);

json::Value to_json_value(const SaveGame& save);
// The save text written into a slot file.
std::string save_text(const SaveGame& save);

// Field readers shared by the save records.
std::uint64_t read_stored_uint(json::Reader& reader);
std::string_view stored_language_code(story::Language language);

// A record field holding an unsigned 64-bit integer (versions, clocks).
// `defaulted`: an absent key keeps the member's initial value.
template <auto Member>
auto stored_uint_field(std::string_view key, bool defaulted) {
  using C = decltype(story::detail::class_of(Member));
  return story::Field<C>{key, [](json::Reader& r, C& c) { c.*Member = read_stored_uint(r); },
                         [](json::Writer& w, const C& c) { w.unsigned_integer(c.*Member); }, !defaulted, defaulted};
}

}  // namespace hv::save

namespace hv::story {

template <>
struct RecordSchema<save::SaveGame> {
  static const RecordTable<save::SaveGame>& table();
};

}  // namespace hv::story
