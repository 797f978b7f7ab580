/*
 * Runs one save pass over a game: the slot first, then the campaign record and achievements, then
 * the campaign file, and last the removal of a won chapter's slot. A failed write does not stop
 * the pass; Reports logs it and keeps the text to show, while flags in the SaveSession carry
 * unfinished work into the next pass.
 */
#include "save/autosave.hpp"

#include <algorithm>

#include "save/achievements.hpp"
#include "save/chapter_legacy.hpp"
#include "save/stored_time.hpp"

namespace hv::save {
namespace {

// Collects the first error the player should hear of.
struct Reports {
  SaveSession& session;
  const SaveLog& log;
  std::optional<std::string> shown;

  void failed(const IoError& error) {
    auto text = report_save_error(session, error, log);
    if (!shown) shown = std::move(text);
  }
};

void write_slot(SaveSession& session, SaveGame save, const std::string& stamp, Reports& reports,
                FileSystem& file_system) {
  save.saved_at = stamp;
  if (auto written = write_save_slot(session.saves_folder, save, file_system); !written) {
    reports.failed(written.error());
    return;
  }
  // The index changes after the disk write has succeeded, so a failure leaves the old entry in
  // place.
  session.slots.insert_or_assign(save.chapter, std::move(save));
}

}  // namespace

std::optional<std::string> report_save_error(SaveSession& session, const IoError& error, const SaveLog& log) {
  log("halvorsund: falha ao salvar: " + error.text);
  if (session.save_error_reported) return std::nullopt;
  session.save_error_reported = true;
  return error.text;
}

std::optional<std::string> autosave(SaveSession& session, const GameFacts& game, std::int64_t now,
                                    const SaveLog& log, FileSystem& file_system) {
  const std::string stamp = format_rfc3339(std::max<std::int64_t>(now, 0));
  Reports reports{session, log, std::nullopt};

  // A running game without commands is skipped, so its empty history does not replace a slot
  // already written.
  if (is_running(game.phase) && !game.save.commands.empty()) {
    write_slot(session, game.save, stamp, reports, file_system);
  } else if (game.phase == GamePhase::lost) {
    if (auto at_checkpoint = checkpoint_slot_save(game)) {
      write_slot(session, std::move(*at_checkpoint), stamp, reports, file_system);
    } else {
      remove_save_slot(session.saves_folder, session.slots, game.chapter(), file_system);
    }
  }

  bool campaign_changed = false;
  // The flag is tested before the call, so later passes over the same won game do not record it
  // again with a newer time.
  if (game.phase == GamePhase::won && !session.chapter_end_recorded && record_legacy(session.campaign, game, stamp)) {
    session.chapter_end_recorded = true;
    campaign_changed = true;
  }
  auto added = add_achievements(session.campaign, evaluate_achievements(session.campaign, &game), stamp);
  session.new_achievements.insert(session.new_achievements.end(), added.begin(), added.end());

  if (campaign_changed || !added.empty() || session.campaign_unsaved) {
    auto written = write_campaign_save(session.saves_folder, session.campaign, file_system);
    // After a failed write the flag stays set: the slot below is kept, and the next pass writes
    // the campaign again even if nothing else changed, then removes the slot.
    session.campaign_unsaved = !written;
    if (!written) reports.failed(written.error());
  }

  // The won chapter's slot goes last, once its win cannot be lost with it.
  if (game.phase == GamePhase::won && session.chapter_end_recorded && !session.campaign_unsaved) {
    remove_save_slot(session.saves_folder, session.slots, game.chapter(), file_system);
  }
  return reports.shown;
}

}  // namespace hv::save
