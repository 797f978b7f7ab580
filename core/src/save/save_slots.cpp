/*
 * Keeps one save file per catalogue chapter, named after the chapter id, and words the age of a
 * save for display. Writing goes from record to text to sealed bytes to disk; read_slot goes the
 * other way and names the stage that failed. read_slot_index gathers the usable slots into an
 * index and has the unusable ones moved aside, so it changes the folder as well as reading it.
 */
#include "save/save_slots.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "save/campaign.hpp"
#include "save/chapter_list.hpp"
#include "save/durable_write.hpp"
#include "save/sav_container.hpp"
#include "save/save_folder_files.hpp"
#include "save/stored_time.hpp"
#include "save/unusable_save.hpp"

namespace hv::save {
namespace {

constexpr std::string_view slot_extension = "sav";

// Why a slot file that is there cannot be used.
enum class Unusable : std::uint8_t { unreadable, refused, unparsed, foreign_chapter };

// A slot file's save, or why there is none to use.
Result<SaveGame, Unusable> read_slot(const std::filesystem::path& file) {
  auto bytes = read_file_bytes(file);
  if (!bytes) return failure(Unusable::unreadable);
  auto text = open_sav(*bytes);
  if (!text) return failure(Unusable::refused);
  auto save = parse_save(*text);
  if (!save) return failure(Unusable::unparsed);
  // The name of the file was checked by the caller; this checks the chapter written inside the
  // record.
  if (!is_catalogue_chapter(save->chapter)) return failure(Unusable::foreign_chapter);
  return std::move(save).value();
}

// The singular forms carry their own "1", while the plural forms are bare words that age_phrase
// puts after the count.
struct AgeUnit {
  std::int64_t seconds;
  const char* pt_one;
  const char* pt_many;
  const char* en_one;
  const char* en_many;
};

constexpr AgeUnit minute_unit{60, "1 minuto", "minutos", "1 minute", "minutes"};
constexpr AgeUnit hour_unit{3600, "1 hora", "horas", "1 hour", "hours"};
constexpr AgeUnit day_unit{86400, "1 dia", "dias", "1 day", "days"};

std::string age_phrase(const AgeUnit& unit, std::int64_t age, bool english) {
  // The division rounds down, so 7199 seconds are still 1 hour. Callers pass an age of at least
  // one unit, which keeps the count from being 0.
  const std::int64_t n = age / unit.seconds;
  const std::string amount =
      n == 1 ? (english ? unit.en_one : unit.pt_one) : fmt::format("{} {}", n, english ? unit.en_many : unit.pt_many);
  return english ? amount + " ago" : "há " + amount;
}

}  // namespace

bool is_catalogue_chapter(std::string_view id) {
  return std::find(story::story_ids.begin(), story::story_ids.end(), id) != story::story_ids.end();
}

std::optional<std::filesystem::path> slot_path(const std::filesystem::path& saves_folder, std::string_view id) {
  // Only an exact catalogue id becomes part of a path; other text, whether from a record or a
  // caller, gives no path.
  if (!is_catalogue_chapter(id)) return std::nullopt;
  return saves_folder / (std::string(id) + "." + std::string(slot_extension));
}

Status<IoError> write_save_slot(const std::filesystem::path& saves_folder, const SaveGame& save,
                                FileSystem& file_system) {
  const auto target = slot_path(saves_folder, save.chapter);
  if (!target) return failure(IoError{0, "not a chapter of this game: " + save.chapter});
  return write_file_durably(*target, seal_sav(save_text(save)), file_system);
}

void remove_save_slot(const std::filesystem::path& saves_folder, SaveSlotIndex& index, std::string_view id,
                      FileSystem& file_system) {
  // An id outside the catalogue has no file to remove, and erasing a key that the index lacks
  // changes nothing.
  if (auto file = slot_path(saves_folder, id)) file_system.remove(*file);
  index.erase(std::string(id));
}

SaveSlotIndex read_slot_index(const std::filesystem::path& saves_folder, std::int64_t now, const SaveLog& log,
                              FileSystem& file_system) {
  SaveSlotIndex index;
  // The list is a finished copy, so moving files aside inside the loop does not disturb the
  // iteration.
  for (const auto& file : list_save_dir(saves_folder)) {
    if (!has_extension(file, slot_extension) || file.filename() == campaign_file_name) continue;
    const std::string stem = file_stem_text(file);
    // Has to come before read_slot, because whatever fails there is moved aside. Folders and files
    // with foreign names are not slots and stay in place.
    if (!is_catalogue_chapter(stem) || is_folder(file)) continue;
    auto save = read_slot(file);
    if (!save) {
      move_unusable_aside(file, now, log, file_system);
      continue;
    }
    index.insert_or_assign(stem, std::move(save).value());
  }
  return index;
}

std::string relative_age_text(std::string_view saved_at, bool english, std::int64_t now) {
  const auto saved = parse_rfc3339(saved_at);
  // A time that does not parse gives an empty text, not an error.
  if (!saved) return "";
  const std::int64_t age = now - *saved;
  // A save time ahead of `now`, as after the clock was set back, gives a negative age and also
  // reads as "now".
  if (age < minute_unit.seconds) return english ? "now" : "agora";
  if (age < hour_unit.seconds) return age_phrase(minute_unit, age, english);
  if (age < day_unit.seconds) return age_phrase(hour_unit, age, english);
  // Days are counted as elapsed time and not by the calendar: 90000 seconds, or 25 hours, is
  // "yesterday", and 172800 seconds is "2 days ago".
  if (age < 2 * day_unit.seconds) return english ? "yesterday" : "ontem";
  if (age < 30 * day_unit.seconds) return age_phrase(day_unit, age, english);
  // From 30 days on, the date itself replaces the count.
  return format_saved_date(saved_at, english ? story::Language::en : story::Language::pt_br);
}

}  // namespace hv::save
