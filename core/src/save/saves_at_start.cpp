/*
 * Turns the environment values and the files of the saves folder into the state the game starts
 * from. load_saves drives the work: it first runs both converters of older saves, then reads the
 * slots and the campaign, then adds achievements the campaign already earns, and last picks the
 * chapter to open. The order matters, as each step works on what the one before left on disk or in
 * the session. Damaged files and failed writes do not stop the start: they end in a default value,
 * a flag or a log line.
 */
#include "save/saves_at_start.hpp"

#include <algorithm>
#include <cerrno>

#include "save/achievements.hpp"
#include "save/sav_container.hpp"
#include "save/save_folder_files.hpp"
#include "save/save_migration.hpp"
#include "save/stored_time.hpp"
#include "save/unusable_save.hpp"

namespace hv::save {
namespace {

// The pointer reaches into the caller's optional, so it holds only while that optional lives and
// is unchanged.
const std::string* set_value(const std::optional<std::string>& value) {
  return value && !value->empty() ? &*value : nullptr;
}

std::string start_chapter_of(const SaveSession& session, const ChapterList& chapters) {
  if (!session.slots.empty()) {
    const std::string* latest = nullptr;
    std::int64_t latest_time = 0;
    for (const auto& [name, save] : session.slots) {
      // A time that does not parse counts as 0, so such a slot loses to a slot saved after 1970
      // but can still be chosen when it is alone.
      const std::int64_t time = parse_rfc3339(save.saved_at).value_or(0);
      // With equal times the later name in map order wins. Names compare as text, so "chapter10"
      // comes before "chapter2" and a tie between them goes to "chapter2".
      if (!latest || time >= latest_time) {
        latest = &save.chapter;
        latest_time = time;
      }
    }
    return *latest;
  }
  // Walks the list from its end, so the first match is the furthest main chapter that is unlocked
  // and not completed.
  for (auto it = chapters.rbegin(); it != chapters.rend(); ++it) {
    if (!it->side && chapter_unlocked(session.campaign, it->id, chapters) &&
        !session.campaign.completed.contains(it->id)) {
      return it->id;
    }
  }
  return std::string(first_main_chapter);
}

}  // namespace

std::filesystem::path choose_saves_folder(const SavesEnvironment& environment) {
  if (auto saves = set_value(environment.halvorsund_saves)) return *saves;
  std::filesystem::path data;
  if (auto home = set_value(environment.halvorsund_home)) {
    data = *home;
  } else if (auto xdg = set_value(environment.xdg_data_home)) {
    data = std::filesystem::path(*xdg) / "Halvorsund";
  } else if (auto user_home = set_value(environment.home)) {
    data = std::filesystem::path(*user_home) / ".local" / "share" / "Halvorsund";
  } else {
    // With no variable set the path is relative, so it depends on the working directory.
    data = "Halvorsund";
  }
  return data / "saves";
}

Campaign load_campaign(const std::filesystem::path& saves_folder, std::int64_t now, const SaveLog& log,
                       FileSystem& file_system) {
  const std::filesystem::path file = saves_folder / campaign_file_name;
  auto bytes = read_file_bytes(file);
  // A missing file, or a folder under that name, means there is no campaign to keep, so nothing is
  // moved. Other read errors go on to the move below.
  if (!bytes && (bytes.error().code == ENOENT || is_folder(file))) return {};
  if (bytes) {
    if (auto text = open_sav(*bytes)) {
      if (auto campaign = parse_campaign(*text)) return std::move(campaign).value();
    }
  }
  move_unusable_aside(file, now, log, file_system);
  return {};
}

SavesAtStart load_saves(const std::filesystem::path& saves_folder, std::int64_t now, const ChapterList& chapters,
                        const SaveLog& log, FileSystem& file_system) {
  convert_json_saves(saves_folder, log, file_system);
  convert_autosave_json(saves_folder, log, file_system);

  SavesAtStart start;
  SaveSession& session = start.session;
  session.saves_folder = saves_folder;
  session.slots = read_slot_index(saves_folder, now, log, file_system);
  session.campaign = load_campaign(saves_folder, now, log, file_system);

  // A clock before 1970 is raised to 0, which gives the stamp "1970-01-01T00:00:00Z".
  const std::string stamp = format_rfc3339(std::max<std::int64_t>(now, 0));
  if (!add_achievements(session.campaign, evaluate_achievements(session.campaign, nullptr), stamp).empty()) {
    // The disk is written only when an achievement was added. If that fails, the session keeps the
    // new achievements in memory and the flag records that the file lags behind.
    if (auto written = write_campaign_save(saves_folder, session.campaign, file_system); !written) {
      session.campaign_unsaved = true;
      log("halvorsund: falha ao salvar: " + written.error().text);
    }
  }
  start.start_chapter = start_chapter_of(session, chapters);
  return start;
}

}  // namespace hv::save
