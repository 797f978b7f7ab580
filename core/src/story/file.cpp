/*
 * Provides the name tables for a simulated file and its two kinds of pieces. FileData refers to
 * FilePart through parts and to StreamLine through stream, both optional lists, so a plain file
 * needs neither.
 */
#include "story/file.hpp"

namespace hv::story {

template <>
const RecordTable<FilePart>& RecordSchema<FilePart>::table() {
  using R = FilePart;
  // A piece without a level differs from one with level 0, because the member is optional.
  static const RecordTable<R> t{"FilePart", {field<&R::text>("text"), field<&R::level>("level")}};
  return t;
}

template <>
const RecordTable<StreamLine>& RecordSchema<StreamLine>::table() {
  using R = StreamLine;
  // at is a plain integer that starts at 0, so a line has no unset state for its time.
  static const RecordTable<R> t{"StreamLine", {field<&R::at>("at"), field<&R::text>("text")}};
  return t;
}

template <>
const RecordTable<FileData>& RecordSchema<FileData>::table() {
  using R = FileData;
  // Only name and text are plain members; the rest are optional. text and parts are separate
  // entries, as are the level of the whole file and the level of each part, so setting one leaves
  // the other untouched. The requires entry maps to requires_, since the bare word is a keyword.
  static const RecordTable<R> t{"FileData",
                                {
                                    field<&R::name>("name"),
                                    field<&R::text>("text"),
                                    field<&R::memory_title>("memoryTitle"),
                                    field<&R::knowledge>("knowledge"),
                                    field<&R::beats>("beats"),
                                    field<&R::forget>("forget"),
                                    field<&R::hidden>("hidden"),
                                    field<&R::requires_>("requires"),
                                    field<&R::fragment>("fragment"),
                                    field<&R::proof>("proof"),
                                    field<&R::bait>("bait"),
                                    field<&R::if_marks>("ifMarks"),
                                    field<&R::meta>("meta"),
                                    field<&R::on_inspect>("onInspect"),
                                    field<&R::owner>("owner"),
                                    field<&R::time>("time"),
                                    field<&R::level>("level"),
                                    field<&R::parts>("parts"),
                                    field<&R::group>("group"),
                                    field<&R::mode>("mode"),
                                    field<&R::stream>("stream"),
                                    field<&R::erased_by>("erasedBy"),
                                    field<&R::copy_of>("copyOf"),
                                    field<&R::on_copy>("onCopy"),
                                }};
  return t;
}

}  // namespace hv::story
