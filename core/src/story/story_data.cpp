/*
 * Maps the top level of a chapter document to StoryData and offers the one call that parses it.
 * read_story hands the text to read_document, which finds the table below through RecordSchema and
 * fills the members one by one, descending into the nested records' own tables. Errors from any
 * depth come back as one failed Result.
 */
#include "story/story_data.hpp"

namespace hv::story {

// The local static is built on the first call, which C++ makes thread-safe, and later calls return
// the same object. Building it also sorts the keys by length, so looking up "mail" compares it
// only with "next", "hunt", "send" and "fade" before it matches.
template <>
const RecordTable<StoryData>& RecordSchema<StoryData>::table() {
  using R = StoryData;
  // Holds 55 entries of the 64 a table may have, as read_record_into tracks seen fields in one
  // 64-bit set. Twelve are required, from title to ending; clockStart and deadline are among them,
  // since the "= 0" in the struct does not make a key optional. For the document {} the lowest
  // missing bit is entry 6, so the error names `title`. New entries belong at the end to keep
  // array positions stable, though an older, shorter array is then still refused.
  static const RecordTable<R> t{"StoryData",
                                {
                                    field<&R::id>("id"),
                                    field<&R::number>("number"),
                                    field<&R::modules>("modules"),
                                    field<&R::epigraph>("epigraph"),
                                    field<&R::next>("next"),
                                    field<&R::prologue>("prologue"),
                                    field<&R::title>("title"),
                                    field<&R::start>("start"),
                                    field<&R::clock_start>("clockStart"),
                                    field<&R::deadline>("deadline"),
                                    field<&R::deadline_name>("deadlineName"),
                                    field<&R::deadline_past>("deadlinePast"),
                                    field<&R::slack_note>("slackNote"),
                                    field<&R::intro>("intro"),
                                    field<&R::stage_messages>("stageMessages"),
                                    field<&R::stage_down>("stageDown"),
                                    field<&R::people>("people"),
                                    field<&R::nodes>("nodes"),
                                    field<&R::sentinel>("sentinel"),
                                    field<&R::deadline_beats>("deadlineBeats"),
                                    field<&R::ending>("ending"),
                                    field<&R::hints>("hints"),
                                    field<&R::desktop>("desktop"),
                                    field<&R::main_path>("mainPath"),
                                    field<&R::stage_floor>("stageFloor"),
                                    field<&R::memory_limit>("memoryLimit"),
                                    field<&R::echoes>("echoes"),
                                    field<&R::shows>("shows"),
                                    field<&R::timeline>("timeline"),
                                    field<&R::sweep>("sweep"),
                                    field<&R::costs>("costs"),
                                    field<&R::hunt>("hunt"),
                                    field<&R::send>("send"),
                                    field<&R::deadline_ends>("deadlineEnds"),
                                    field<&R::stop_at>("stopAt"),
                                    field<&R::fade>("fade"),
                                    field<&R::threads>("threads"),
                                    field<&R::puzzles>("puzzles"),
                                    field<&R::deadline_mask>("deadlineMask"),
                                    field<&R::pause>("pause"),
                                    field<&R::help_note>("helpNote"),
                                    field<&R::protagonist>("protagonist"),
                                    field<&R::networks>("networks"),
                                    field<&R::reading>("reading"),
                                    field<&R::manual>("manual"),
                                    field<&R::needles>("needles"),
                                    field<&R::groups>("groups"),
                                    field<&R::reports>("reports"),
                                    field<&R::time_server>("timeServer"),
                                    field<&R::vocabulary>("vocabulary"),
                                    field<&R::mail>("mail"),
                                    field<&R::contacts>("contacts"),
                                    field<&R::router>("router"),
                                    field<&R::watcher>("watcher"),
                                    field<&R::prints>("prints"),
                                }};
  return t;
}

// A ParseError anywhere, even inside one puzzle, discards the whole partly filled story; callers
// get a complete StoryData or the error. Unknown keys are skipped without notice, so "stopat"
// leaves stop_at empty, while a misspelt required key surfaces as a missing field.
Result<StoryData, json::ParseError> read_story(std::string_view text) { return read_document<StoryData>(text); }

}  // namespace hv::story
