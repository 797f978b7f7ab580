/*
 * Builds the ordered chapter list by walking two linked chains of stories, then decides from that
 * list and the campaign which chapters are open. The order of the list carries meaning: the unlock
 * rule takes the entry just before a chapter as its predecessor, so the main chain has to be
 * appended before the night one. Formatting stored dates is a separate job that uses neither the
 * list nor the campaign.
 */
#include "save/chapter_list.hpp"

#include <algorithm>

namespace hv::save {
namespace {

void follow_chain(const ChapterHeaderSource& source, std::string_view first, bool night_shift, ChapterList& list) {
  std::int64_t position_in_chain = 0;
  std::string id(first);
  for (;;) {
    // The search covers the whole list, so the second chain also stops at an id the first one
    // listed.
    if (find_chapter(list, id)) return;
    auto header = source(id);
    if (!header) return;
    ++position_in_chain;
    ChapterEntry entry;
    entry.id = header->id.value_or(id);
    entry.title = header->title;
    entry.next = header->next;
    entry.epigraph_text = header->epigraph_text;
    // Defaulting the source only when there is a text keeps the two fields present or absent
    // together.
    if (entry.epigraph_text) entry.epigraph_source = header->epigraph_source.value_or("");
    // The night-shift documents number themselves 0; the chain's own count
    // is what the player sees.
    entry.number = night_shift ? position_in_chain
                               : header->number.value_or(static_cast<std::int64_t>(list.size()) + 1);
    entry.night_shift = night_shift;
    list.push_back(std::move(entry));
    if (!header->next) return;
    id = *header->next;
  }
}

bool is_main(const ChapterEntry& entry) { return !entry.side && !entry.night_shift; }

// Where text[from, from + count) is a whole run of characters, that run.
std::optional<std::string_view> cut(std::string_view text, std::size_t from, std::size_t count) {
  if (text.size() < from + count) return std::nullopt;
  auto continuation = [&](std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  // A UTF-8 continuation byte at either edge means the cut would split a character, so there is no
  // whole run to return.
  if (continuation(from) || continuation(from + count)) return std::nullopt;
  return text.substr(from, count);
}

std::string without_leading_zeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

}  // namespace

const ChapterEntry* find_chapter(const ChapterList& chapters, std::string_view id) {
  auto it = std::find_if(chapters.begin(), chapters.end(), [&](const ChapterEntry& e) { return e.id == id; });
  return it == chapters.end() ? nullptr : &*it;
}

ChapterList build_chapter_entries(const ChapterHeaderSource& source) {
  ChapterList list;
  follow_chain(source, first_main_chapter, false, list);
  follow_chain(source, first_night_chapter, true, list);
  return list;
}

bool chapter_unlocked(const Campaign& campaign, std::string_view id, const ChapterList& chapters) {
  if (chapters.empty()) return true;
  const ChapterEntry* entry = find_chapter(chapters, id);
  // Unknown ids, side chapters and the front entry are open without a predecessor; the front test
  // also keeps entry - 1 inside the list.
  if (!entry || entry->side || entry == &chapters.front()) return true;
  const ChapterEntry& before = *(entry - 1);
  // The step from the main chain to the night shift is looser than the rest: one recorded ending
  // or one completed main chapter is enough.
  if (entry->night_shift && !before.night_shift) {
    return !campaign.endings.empty() || std::any_of(chapters.begin(), chapters.end(), [&](const ChapterEntry& e) {
             return is_main(e) && campaign.completed.contains(e.id);
           });
  }
  return campaign.completed.contains(before.id);
}

ChapterList chapter_entries(const Campaign& campaign, const ChapterList& chapters) {
  ChapterList open;
  for (const auto& entry : chapters) {
    if (chapter_unlocked(campaign, entry.id, chapters)) open.push_back(entry);
  }
  return open;
}

// Year, month and day are read at byte offsets 0, 5 and 8, as in "2026-03-07". A part that cannot
// be cut falls back to zeros on its own, so year has at least the two bytes that substr(2) skips.
std::string format_saved_date(std::string_view stored_time, story::Language language) {
  const std::string year(cut(stored_time, 0, 4).value_or("0000"));
  const std::string month(cut(stored_time, 5, 2).value_or("00"));
  const std::string day(cut(stored_time, 8, 2).value_or("00"));
  if (language == story::Language::pt_br) return day + "/" + month + "/" + year;
  return without_leading_zeros(month) + "/" + without_leading_zeros(day) + "/" + year.substr(2);
}

}  // namespace hv::save
