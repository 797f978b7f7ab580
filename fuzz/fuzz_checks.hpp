#pragma once

// What every input must satisfy, shared by the fuzz targets and by the test
// that replays the corpus: reading never throws, and whatever reads writes
// back to text that reads to the same thing. Each check gives an empty text
// when it holds, else what went wrong.

#include <string>
#include <string_view>

#include "json/value.hpp"
#include "json/writer.hpp"
#include "story/schema.hpp"
#include "story/story_data.hpp"

namespace hv::fuzz {

inline std::string compact_text(const json::Value& value) {
  json::Writer writer;
  writer.value(value);
  return writer.take();
}

inline std::string check_json_reader(std::string_view text) {
  auto value = json::parse_json_value(text);
  if (!value) return {};
  const std::string written = compact_text(*value);
  for (bool pretty : {false, true}) {
    json::Writer writer(pretty);
    writer.value(*value);
    auto again = json::parse_json_value(writer.text());
    if (!again) return "written text does not read: " + again.error().text();
    if (compact_text(*again) != written) return "written text reads to another value";
  }
  return {};
}

inline std::string check_story_reader(std::string_view text) {
  auto story = story::read_story(text);
  if (!story) return {};
  json::Writer writer(true);
  story::write_value(writer, *story);
  auto again = story::read_story(writer.text());
  if (!again) return "dump does not read: " + again.error().text();
  if (!(*again == *story)) return "dump reads to other records";
  return {};
}

}  // namespace hv::fuzz
