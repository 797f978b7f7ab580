#pragma once

// Small story documents for the engine tests: a base chapter whose top-level
// keys a test replaces with its own JSON, read into a fresh game state.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/chapter_start.hpp"
#include "engine/game_state.hpp"
#include "engine/output_line.hpp"
#include "json/value.hpp"
#include "json/writer.hpp"

namespace hv::testing {

inline constexpr std::string_view base_story = R"({
  "title": "Fixture",
  "start": "10.0.0.1",
  "clockStart": 1000,
  "deadline": 1020,
  "intro": [],
  "stageMessages": ["", "", "", ""],
  "stageDown": "",
  "people": [],
  "nodes": [
    { "ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": [], "owned": true, "files": [] },
    { "ip": "10.0.0.2", "name": "far", "x": 1, "y": 0, "links": [], "files": [] }
  ],
  "sentinel": { "wake": [], "thresholds": [], "purge": [], "riskyPersona": [], "report": [] },
  "deadlineBeats": [],
  "ending": { "beats": [], "choices": [], "after": {} }
})";

// The base story with the top-level keys of `overrides` (a JSON object)
// replaced.
inline std::shared_ptr<const story::StoryData> fixture_story(std::string_view overrides = "{}") {
  auto base = json::parse_json_value(base_story);
  auto extra = json::parse_json_value(overrides);
  EXPECT_TRUE(base.ok() && extra.ok()) << (extra.ok() ? "" : extra.error().text());
  auto object = *base->as_object();
  for (const auto& [name, value] : *extra->as_object()) object[name] = value;
  json::Writer writer;
  writer.value(json::Value{object});
  auto story = story::read_story(writer.take());
  EXPECT_TRUE(story.ok()) << (story.ok() ? "" : story.error().text());
  return std::make_shared<const story::StoryData>(story.ok() ? std::move(story.value()) : story::StoryData{});
}

inline engine::GameState fixture_game(std::string_view overrides = "{}", story::Language language = story::Language::en,
                                      story::Marks marks = {}) {
  return engine::make_game_state(fixture_story(overrides), "fixture", language, std::move(marks));
}

// The texts of the text lines, for compact expectations.
inline std::vector<std::string> texts(const engine::Lines& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    if (const auto* text = std::get_if<engine::TextLine>(&line)) out.push_back(text->text);
  }
  return out;
}

// Every text line as "style:text" with the style's number.
inline std::vector<std::string> styled(const engine::Lines& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    if (const auto* text = std::get_if<engine::TextLine>(&line)) {
      out.push_back(std::to_string(static_cast<int>(text->style)) + ":" + text->text);
    }
  }
  return out;
}

}  // namespace hv::testing
