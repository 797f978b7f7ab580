#pragma once

// The chapter list: the main chapters, then the night shift, found by
// following each story's `next` from two fixed first ids; and which of them
// the player may open.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/campaign.hpp"
#include "story/catalogue.hpp"

namespace hv::save {

struct ChapterEntry {
  std::string id;
  std::string title;
  std::optional<std::string> next;
  std::optional<std::string> epigraph_text;
  std::optional<std::string> epigraph_source;  // present exactly when the text is
  std::int64_t number = 0;
  bool side = false;  // outside both chains; the builder never sets it
  bool night_shift = false;

  bool operator==(const ChapterEntry&) const = default;
};

using ChapterList = std::vector<ChapterEntry>;

// What the list needs of one story document.
struct ChapterHeader {
  std::optional<std::string> id;
  std::string title;
  std::optional<std::string> next;
  std::optional<std::string> epigraph_text;
  std::optional<std::string> epigraph_source;
  std::optional<std::int64_t> number;
};

// Gives the header of a story id, or nothing when it does not load.
using ChapterHeaderSource = std::function<std::optional<ChapterHeader>(std::string_view id)>;

inline constexpr std::string_view first_main_chapter = "chapter1";
inline constexpr std::string_view first_night_chapter = "plantao1";

// Follows `next` from "chapter1", then from "plantao1"; a story that does not
// load, or an id already listed, ends its chain.
ChapterList build_chapter_entries(const ChapterHeaderSource& source);

// The list of the built-in chapters in one language.
ChapterList load_chapter_entries(story::Language language);

bool chapter_unlocked(const Campaign& campaign, std::string_view id, const ChapterList& chapters);

// The unlocked entries, in list order.
ChapterList chapter_entries(const Campaign& campaign, const ChapterList& chapters);

// The date part of a stored time: "07/03/2026" in Portuguese, "3/7/26" in
// English.
std::string format_saved_date(std::string_view stored_time, story::Language language);

// The entry of an id, or nullptr.
const ChapterEntry* find_chapter(const ChapterList& chapters, std::string_view id);

}  // namespace hv::save
