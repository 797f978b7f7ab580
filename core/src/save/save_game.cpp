/*
 * Reads and writes the JSON record of one saved game. Reading goes through the field table at the
 * end and then checks the saved time; writing builds a value tree in to_json_value and lays it out
 * with save_json_text. The two directions name their keys separately, so a new field has to be
 * added to both.
 */
#include "save/save_game.hpp"

#include "save/stored_time.hpp"

namespace hv::save {

using story::Field;
using story::Language;

std::uint64_t read_stored_uint(json::Reader& reader) {
  // Text, null and other non-numbers are a type error here, while a number of the wrong kind, such
  // as -1 or 1.5, is reported below with its value.
  if (reader.peek() != json::Peek::number) story::type_error(reader, "u64");
  const json::Number n = reader.read_number();
  if (n.kind != json::Number::Kind::unsigned_int) {
    reader.fail("invalid value: " + json::describe_number(n) + ", expected u64");
  }
  return n.u;
}

std::string_view stored_language_code(Language language) { return story::language_code(language); }

namespace {

Language read_language(json::Reader& reader) {
  const std::string code = story::read_text(reader);
  for (Language language : story::languages) {
    if (story::language_code(language) == code) return language;
  }
  // The codes in this message are written out by hand and have to follow story::languages when
  // that list changes.
  reader.fail("unknown variant `" + code + "`, expected `pt-BR` or `en`");
}

}  // namespace

Result<SaveGame, SaveReadError> parse_save(std::string_view json_text) {
  auto save = story::read_document<SaveGame>(json_text);
  if (!save) return failure(SaveReadError{SaveReadError::Kind::json, save.error().text()});
  // Every save returned from here has a time that parses. The migration code relies on this and
  // dereferences parse_rfc3339(saved_at) without testing it.
  if (!parse_rfc3339(save->saved_at)) return failure(SaveReadError{SaveReadError::Kind::bad_time, save->saved_at});
  return std::move(save).value();
}

json::Value to_json_value(const SaveGame& save) {
  json::Value::Object object;
  set_int_field(object, "version", save.version);
  set_text_field(object, "chapter", save.chapter);
  set_text_field(object, "language", stored_language_code(save.language));
  json::Value::Array commands;
  for (const auto& line : save.commands) commands.push_back({line});
  object.insert_or_assign("commands", json::Value{std::move(commands)});
  // Absent marks and hints leave their keys out. Without this test set_text_map_field would write
  // a null for the marks.
  if (save.marks) set_text_map_field(object, "marks", save.marks);
  if (save.hints) set_text_field(object, "hints", *save.hints);
  set_int_field(object, "clock", save.clock);
  set_text_field(object, "savedAt", save.saved_at);
  return {std::move(object)};
}

std::string save_text(const SaveGame& save) { return save_json_text(to_json_value(save)); }

}  // namespace hv::save

namespace hv::story {

const RecordTable<save::SaveGame>& RecordSchema<save::SaveGame>::table() {
  using save::SaveGame;
  // Built on the first call and shared afterwards. Of the two integer fields only version is
  // defaulted, so a record without it keeps the initial 1, while clock has to be present.
  static const RecordTable<SaveGame> table{
      "SaveGame",
      {
          save::stored_uint_field<&SaveGame::version>("version", true),
          field<&SaveGame::chapter>("chapter"),
          Field<SaveGame>{"language", [](json::Reader& r, SaveGame& s) { s.language = save::read_language(r); },
                          [](json::Writer& w, const SaveGame& s) { w.string(save::stored_language_code(s.language)); },
                          true, false},
          field<&SaveGame::commands>("commands"),
          field<&SaveGame::marks>("marks"),
          field<&SaveGame::hints>("hints"),
          save::stored_uint_field<&SaveGame::clock>("clock", false),
          field<&SaveGame::saved_at>("savedAt"),
      }};
  return table;
}

}  // namespace hv::story
