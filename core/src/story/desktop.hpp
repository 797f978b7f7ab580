#pragma once

// The watched desktop: a person's computer whose windows the player perceives
// through its accessibility bus, with the player's vision levels, the apps,
// the owner's timetable and the owner's growing suspicion.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/desktop_elements.hpp"
#include "story/schema.hpp"
#include "story/threshold.hpp"

namespace hv::story {

struct VisionLevel {
  std::string requires_;
  std::optional<std::vector<Beat>> beats;
  bool operator==(const VisionLevel&) const = default;
};

struct AppData {
  std::string id;
  std::string name;
  std::string process;
  std::string title;
  std::optional<bool> open;
  // x, y, width and height as fractions of the desktop panel.
  std::optional<std::vector<double>> frame;
  std::vector<ElementData> elements;
  bool operator==(const AppData&) const = default;
};

struct ScheduleEntry {
  std::int64_t at = 0;
  std::optional<std::string> open;
  std::optional<std::string> close;
  std::optional<std::string> focus;
  std::optional<bool> away;
  std::optional<std::vector<Beat>> beats;
  std::optional<std::vector<Beat>> seen;
  std::optional<std::vector<Beat>> watched;
  std::optional<std::int64_t> min_vision;
  std::optional<std::int64_t> max_vision;
  std::optional<std::int64_t> alert;
  std::optional<std::vector<std::string>> knowledge;
  std::optional<std::string> memory_title;
  std::optional<Marks> if_marks;
  std::optional<bool> follows_deadline;
  bool operator==(const ScheduleEntry&) const = default;
};

struct DesktopData {
  std::string host;
  std::string owner;
  std::vector<VisionLevel> levels;
  std::vector<AppData> apps;
  std::optional<std::vector<ScheduleEntry>> schedule;
  std::optional<std::vector<Threshold>> perception;
  std::vector<Beat> caught;
  std::optional<bool> present;
  bool operator==(const DesktopData&) const = default;
};

template <>
const RecordTable<VisionLevel>& RecordSchema<VisionLevel>::table();
template <>
const RecordTable<AppData>& RecordSchema<AppData>::table();
template <>
const RecordTable<ScheduleEntry>& RecordSchema<ScheduleEntry>::table();
template <>
const RecordTable<DesktopData>& RecordSchema<DesktopData>::table();

}  // namespace hv::story
