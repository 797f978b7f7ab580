/*
 * Moves plain JSON saves into sealed save files. Each old text is parsed first, then its original
 * bytes are sealed into the target, and only after that is the old file renamed to a free backup
 * name, so a failure on the way leaves it where it was. convert_json_saves has to run before
 * convert_autosave_json, because the latter can create a .sav file and the former does nothing
 * once one exists.
 */
#include "save/save_migration.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "save/campaign.hpp"
#include "save/durable_write.hpp"
#include "save/sav_container.hpp"
#include "save/save_folder_files.hpp"
#include "save/save_slots.hpp"
#include "save/stored_time.hpp"

namespace hv::save {
namespace {

constexpr std::string_view autosave_file_name = "autosave.json";

// Seals the bytes as they were read rather than writing the parsed record again, so keys that the
// reader skips are kept.
Status<IoError> seal_into(const std::filesystem::path& target, ByteView json_bytes, FileSystem& file_system) {
  return write_file_durably(target, seal_sav(as_text(json_bytes)), file_system);
}

bool usable_slot_save(std::string_view text) {
  auto save = parse_save(text);
  return save && is_catalogue_chapter(save->chapter);
}

// Seals one old file into its target when its text is a record of the right
// kind; true when the target was written.
bool convert_one(const std::filesystem::path& saves_folder, const std::filesystem::path& file,
                 FileSystem& file_system) {
  const std::string stem = file_stem_text(file);
  const bool is_campaign = stem == "campaign";
  if (!is_campaign && !is_catalogue_chapter(stem)) return false;
  auto bytes = read_file_bytes(file);
  if (!bytes) return false;
  const std::string_view text = as_text(*bytes);
  if (is_campaign ? !parse_campaign(text) : !usable_slot_save(text)) return false;
  // The dereference holds because a stem that is neither "campaign" nor a catalogue chapter has
  // already been turned away.
  const auto target = is_campaign ? saves_folder / campaign_file_name : *slot_path(saves_folder, stem);
  if (!seal_into(target, *bytes, file_system)) return false;
  file_system.rename(file, backup_path(saves_folder, stem));  // a failed move leaves the old file beside the new one
  return true;
}

// True when the existing slot holds a save at least as recent as `time`.
bool slot_is_as_new(const std::filesystem::path& slot, std::int64_t time) {
  // A slot that cannot be read, opened or parsed gives false, so the caller moves it aside and
  // lets the autosave take its place.
  auto bytes = read_file_bytes(slot);
  if (!bytes) return false;
  auto text = open_sav(*bytes);
  if (!text) return false;
  auto save = parse_save(*text);
  // Equal times count as new enough, so a tie keeps the slot. parse_save has already accepted the
  // time, which makes the dereference valid.
  return save && *parse_rfc3339(save->saved_at) >= time;
}

}  // namespace

std::filesystem::path backup_path(const std::filesystem::path& folder, std::string_view stem) {
  // With campaign.1.bak present the result is campaign.2.bak. Nothing is created here; the name is
  // taken only when the caller renames a file to it.
  for (unsigned n = 1;; ++n) {
    std::filesystem::path candidate = folder / fmt::format("{}.{}.bak", stem, n);
    if (!path_exists(candidate)) return candidate;
  }
}

void convert_json_saves(const std::filesystem::path& saves_folder, const SaveLog& log, FileSystem& file_system) {
  // The listing is complete before the first conversion, so the .sav and .bak files made in the
  // loop neither stop it nor get visited.
  const auto entries = list_save_dir(saves_folder);
  if (std::any_of(entries.begin(), entries.end(), [](const auto& e) { return has_extension(e, "sav"); })) return;
  int converted = 0;
  for (const auto& file : entries) {
    // autosave.json is left to convert_autosave_json, since its chapter is found in the record and
    // not in the file name.
    if (!has_extension(file, "json") || file.filename() == autosave_file_name) continue;
    if (convert_one(saves_folder, file, file_system)) ++converted;
  }
  if (converted > 0) log(fmt::format("halvorsund: {} arquivo(s) .json convertidos para .sav", converted));
}

void convert_autosave_json(const std::filesystem::path& saves_folder, const SaveLog& log, FileSystem& file_system) {
  const std::filesystem::path autosave = saves_folder / autosave_file_name;
  auto bytes = read_file_bytes(autosave);
  if (!bytes) return;
  auto save = parse_save(as_text(*bytes));
  if (!save) return;
  const auto target = slot_path(saves_folder, save->chapter);
  if (!target) return;  // a chapter this game does not have: no slot to put it in
  if (!path_exists(*target)) {
    if (!seal_into(*target, *bytes, file_system)) return;
  } else if (!slot_is_as_new(*target, *parse_rfc3339(save->saved_at))) {
    // The older slot has to be out of the way before the new one is written; if it cannot be
    // moved, both files stay as they are.
    if (!file_system.rename(*target, backup_path(saves_folder, save->chapter))) return;
    if (!seal_into(*target, *bytes, file_system)) return;
  }
  // Also reached when the slot was as new and nothing was written. Moving the autosave aside then
  // keeps it from being compared again at the next start.
  if (!file_system.rename(autosave, backup_path(saves_folder, "autosave"))) return;
  log(fmt::format("halvorsund: autosave.json migrado para {}.sav", save->chapter));
}

}  // namespace hv::save
