/*
 * Turns a campaign into a sealed file and reads one back from its JSON text. Reading goes through
 * the record tables at the end, followed by a check of the stored times; writing builds a
 * json::Value by hand in to_json_value. The two sides name their keys separately, so a key renamed
 * in one must be renamed in the other, or saved data is not found again.
 */
#include "save/campaign.hpp"

#include "save/durable_write.hpp"
#include "save/sav_container.hpp"
#include "save/stored_time.hpp"

namespace hv::save {
namespace {

// Every stored time in the order they are checked, the first refused one
// naming the error.
std::optional<std::string> first_bad_time(const Campaign& campaign) {
  // Completed chapters and achievements go in key order and the ending save comes last, so with
  // several bad times the same one is reported on each read.
  for (const auto& [id, result] : campaign.completed) {
    if (!parse_rfc3339(result.finished_at)) return result.finished_at;
  }
  for (const auto& [id, time] : campaign.achievements) {
    if (!parse_rfc3339(time)) return time;
  }
  if (campaign.ending_save && !parse_rfc3339(campaign.ending_save->saved_at)) return campaign.ending_save->saved_at;
  return std::nullopt;
}

void read_endings(json::Reader& reader, Campaign& campaign) {
  std::vector<std::string> endings;
  story::read_value(reader, endings);
  // The set sorts and drops duplicates: "expor", "apagar", "expor" becomes "apagar", "expor".
  campaign.endings = {endings.begin(), endings.end()};
}

}  // namespace

Result<Campaign, SaveReadError> parse_campaign(std::string_view json_text) {
  auto campaign = story::read_document<Campaign>(json_text);
  // The two kinds carry different texts: the reader's message for bad JSON, the refused time
  // itself for a bad time.
  if (!campaign) return failure(SaveReadError{SaveReadError::Kind::json, campaign.error().text()});
  if (auto bad = first_bad_time(*campaign)) return failure(SaveReadError{SaveReadError::Kind::bad_time, *bad});
  return std::move(campaign).value();
}

json::Value to_json_value(const Campaign& campaign) {
  json::Value::Object object;
  // Value::Object is a sorted map, so the members come out in byte order of their keys, whatever
  // the order of the calls here.
  set_int_field(object, "version", campaign.version);
  json::Value::Object completed;
  for (const auto& [id, result] : campaign.completed) {
    json::Value::Object entry;
    entry.emplace("marks", text_map_to_json(result.marks));
    set_text_field(entry, "finishedAt", result.finished_at);
    completed.emplace(id, json::Value{std::move(entry)});
  }
  object.emplace("completed", json::Value{std::move(completed)});
  json::Value::Array endings;
  for (const auto& ending : campaign.endings) endings.push_back({ending});
  object.emplace("endings", json::Value{std::move(endings)});
  // An unset legacy or ending save leaves its key out instead of writing a null.
  if (campaign.legacy) set_text_map_field(object, "legacy", campaign.legacy);
  set_text_map_field(object, "achievements", campaign.achievements);
  if (campaign.ending_save) object.emplace("endingSave", to_json_value(*campaign.ending_save));
  return {std::move(object)};
}

Status<IoError> write_campaign_save(const std::filesystem::path& saves_folder, const Campaign& campaign,
                                    FileSystem& file_system) {
  const std::string text = save_json_text(to_json_value(campaign));
  return write_file_durably(saves_folder / campaign_file_name, seal_sav(text), file_system);
}

}  // namespace hv::save

namespace hv::story {

const RecordTable<save::ChapterResult>& RecordSchema<save::ChapterResult>::table() {
  using save::ChapterResult;
  static const RecordTable<ChapterResult> table{
      "ChapterResult", {field<&ChapterResult::marks>("marks"), field<&ChapterResult::finished_at>("finishedAt")}};
  return table;
}

const RecordTable<save::Campaign>& RecordSchema<save::Campaign>::table() {
  using save::Campaign;
  // The endings are a set, so they get their own pair of functions: the reader goes through a
  // vector, the writer walks the set in its sorted order.
  static const RecordTable<Campaign> table{
      "Campaign",
      {
          save::stored_uint_field<&Campaign::version>("version", true),
          defaulted<&Campaign::completed>("completed"),
          Field<Campaign>{"endings", save::read_endings,
                          [](json::Writer& w, const Campaign& c) {
                            w.begin_array();
                            for (const auto& ending : c.endings) w.string(ending);
                            w.end_array();
                          },
                          false, true},
          defaulted<&Campaign::legacy>("legacy"),
          defaulted<&Campaign::achievements>("achievements"),
          defaulted<&Campaign::ending_save>("endingSave"),
      }};
  return table;
}

}  // namespace hv::story
