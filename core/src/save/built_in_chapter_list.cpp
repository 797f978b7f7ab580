/*
 * Gives build_chapter_entries a lookup that loads a story by id in the chosen language and copies
 * out its header; a failed load yields nullopt, a missing epigraph leaves both epigraph fields
 * unset.
 */
#include "save/chapter_list.hpp"
#include "story/loader.hpp"

namespace hv::save {

ChapterList load_chapter_entries(story::Language language) {
  return build_chapter_entries([language](std::string_view id) -> std::optional<ChapterHeader> {
    const auto story = story::load_story(id, language);
    if (!story) return std::nullopt;
    const story::StoryData& data = **story;
    ChapterHeader header{data.id, data.title, data.next, std::nullopt, std::nullopt, data.number};
    if (data.epigraph) {
      header.epigraph_text = data.epigraph->text;
      header.epigraph_source = data.epigraph->source;
    }
    return header;
  });
}

}  // namespace hv::save
