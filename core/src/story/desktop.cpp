/*
 * Describes the watched desktop as a tree of name tables. DesktopData is the root and holds the
 * vision levels, the apps and the optional timetable, while AppData leads on to the elements of
 * its window, whose tables are defined with the element types. Each table is a function-local
 * static that is built on the first call and then shared by reference for the rest of the run.
 */
#include "story/desktop.hpp"

namespace hv::story {

template <>
const RecordTable<VisionLevel>& RecordSchema<VisionLevel>::table() {
  using R = VisionLevel;
  // requires is a C++20 keyword, so the member ends in an underscore that the text name leaves
  // out.
  static const RecordTable<R> t{"VisionLevel", {field<&R::requires_>("requires"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<AppData>& RecordSchema<AppData>::table() {
  using R = AppData;
  // frame keeps its four fractions by position, and a vector does not itself promise that four are
  // there.
  static const RecordTable<R> t{"AppData",
                                {field<&R::id>("id"), field<&R::name>("name"), field<&R::process>("process"),
                                 field<&R::title>("title"), field<&R::open>("open"), field<&R::frame>("frame"),
                                 field<&R::elements>("elements")}};
  return t;
}

template <>
const RecordTable<ScheduleEntry>& RecordSchema<ScheduleEntry>::table() {
  using R = ScheduleEntry;
  // Only at is a plain member. The other fourteen are optional, so one entry can combine several
  // changes, and min_vision can be set without max_vision.
  static const RecordTable<R> t{"ScheduleEntry",
                                {
                                    field<&R::at>("at"),
                                    field<&R::open>("open"),
                                    field<&R::close>("close"),
                                    field<&R::focus>("focus"),
                                    field<&R::away>("away"),
                                    field<&R::beats>("beats"),
                                    field<&R::seen>("seen"),
                                    field<&R::watched>("watched"),
                                    field<&R::min_vision>("minVision"),
                                    field<&R::max_vision>("maxVision"),
                                    field<&R::alert>("alert"),
                                    field<&R::knowledge>("knowledge"),
                                    field<&R::memory_title>("memoryTitle"),
                                    field<&R::if_marks>("ifMarks"),
                                    field<&R::follows_deadline>("followsDeadline"),
                                }};
  return t;
}

template <>
const RecordTable<DesktopData>& RecordSchema<DesktopData>::table() {
  using R = DesktopData;
  static const RecordTable<R> t{"DesktopData",
                                {field<&R::host>("host"), field<&R::owner>("owner"), field<&R::levels>("levels"),
                                 field<&R::apps>("apps"), field<&R::schedule>("schedule"),
                                 field<&R::perception>("perception"), field<&R::caught>("caught"),
                                 field<&R::present>("present")}};
  return t;
}

}  // namespace hv::story
