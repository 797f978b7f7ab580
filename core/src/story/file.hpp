#pragma once

// A file of a simulated host, the lines a streamed file gains over time, and
// the pieces of a text with the reading level each needs (files and mail
// messages both split their text into such pieces).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct FilePart {
  std::string text;
  std::optional<std::int64_t> level;
  bool operator==(const FilePart&) const = default;
};

struct StreamLine {
  std::int64_t at = 0;
  std::string text;
  bool operator==(const StreamLine&) const = default;
};

struct FileData {
  std::string name;
  std::string text;
  std::optional<std::string> memory_title;
  std::optional<std::vector<std::string>> knowledge;
  std::optional<std::vector<Beat>> beats;
  std::optional<std::string> forget;
  std::optional<bool> hidden;
  std::optional<std::vector<std::string>> requires_;
  std::optional<std::string> fragment;
  std::optional<bool> proof;
  std::optional<std::string> bait;
  std::optional<Marks> if_marks;
  std::optional<std::string> meta;
  std::optional<std::vector<Beat>> on_inspect;
  std::optional<std::string> owner;
  std::optional<std::string> time;
  std::optional<std::int64_t> level;
  std::optional<std::vector<FilePart>> parts;
  std::optional<std::string> group;
  std::optional<std::string> mode;
  std::optional<std::vector<StreamLine>> stream;
  std::optional<std::string> erased_by;
  std::optional<std::string> copy_of;
  std::optional<std::vector<Beat>> on_copy;
  bool operator==(const FileData&) const = default;
};

template <>
const RecordTable<FilePart>& RecordSchema<FilePart>::table();
template <>
const RecordTable<StreamLine>& RecordSchema<StreamLine>::table();
template <>
const RecordTable<FileData>& RecordSchema<FileData>::table();

}  // namespace hv::story
