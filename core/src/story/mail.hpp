#pragma once

// The in-game mail: messages the chapter can deliver, and the contacts the
// player can write to, each with the topics that pick an answer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/file.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct MailData {
  std::string id;
  std::string from;
  std::string subject;
  std::optional<std::string> text;
  std::optional<std::vector<FilePart>> parts;
  std::optional<std::int64_t> level;
  std::optional<std::int64_t> time;
  std::optional<bool> start;
  std::optional<std::vector<Beat>> beats;
  std::optional<bool> inline_;
  bool operator==(const MailData&) const = default;
};

struct TopicData {
  std::string id;
  // Every inner list must be met by at least one of its concept ids.
  std::vector<std::vector<std::string>> concepts;
  std::string reply;
  std::optional<std::string> subject;
  std::optional<std::vector<Beat>> beats;
  std::optional<bool> once;
  std::optional<Marks> if_marks;
  std::optional<std::vector<std::string>> if_knows;
  bool operator==(const TopicData&) const = default;
};

struct ContactData {
  std::string id;
  std::string name;
  std::optional<std::int64_t> delay;
  std::vector<TopicData> topics;
  std::optional<std::string> fallback;
  bool operator==(const ContactData&) const = default;
};

template <>
const RecordTable<MailData>& RecordSchema<MailData>::table();
template <>
const RecordTable<TopicData>& RecordSchema<TopicData>::table();
template <>
const RecordTable<ContactData>& RecordSchema<ContactData>::table();

}  // namespace hv::story
