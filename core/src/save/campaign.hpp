#pragma once

// The player's progress across chapters, one per saves folder, in
// campaign.sav beside the slots.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "result.hpp"
#include "save/file_system.hpp"
#include "save/save_game.hpp"

namespace hv::save {

inline constexpr std::string_view campaign_file_name = "campaign.sav";

struct ChapterResult {
  TextMap marks;            // the marks recorded when the chapter was won
  std::string finished_at;  // RFC 3339

  bool operator==(const ChapterResult&) const = default;
};

struct Campaign {
  std::uint64_t version = 1;  // kept and written back, never checked
  std::map<std::string, ChapterResult> completed;
  std::set<std::string> endings;
  std::optional<TextMap> legacy;
  std::map<std::string, std::string> achievements;  // id -> RFC 3339 time first earned
  std::optional<SaveGame> ending_save;

  bool operator==(const Campaign&) const = default;
};

// Reads a campaign from the JSON text inside campaign.sav. A stored time that
// does not read anywhere in it refuses the whole record.
Result<Campaign, SaveReadError> parse_campaign(std::string_view json_text);

json::Value to_json_value(const Campaign& campaign);

// Writes campaign.sav into the saves folder through the durable write.
Status<IoError> write_campaign_save(const std::filesystem::path& saves_folder, const Campaign& campaign,
                                    FileSystem& file_system = system_file_system());

}  // namespace hv::save

namespace hv::story {

template <>
struct RecordSchema<save::ChapterResult> {
  static const RecordTable<save::ChapterResult>& table();
};
template <>
struct RecordSchema<save::Campaign> {
  static const RecordTable<save::Campaign>& table();
};

}  // namespace hv::story
