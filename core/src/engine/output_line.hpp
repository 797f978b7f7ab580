#pragma once

// One item of the engine's answer. The engine returns a list of these by value
// and never calls the application; the application plays them back. The order
// of the alternatives is fixed: the index of an alternative is its number in
// the saved and replayed output.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "story/beat_parts.hpp"

namespace hv::engine {

// The style byte of a text line; the terminal pane picks font and colour by it.
enum class LineStyle : std::uint8_t {
  plain = 0,
  sys = 1,
  ok = 2,
  err = 3,
  ruri = 4,
  file = 5,
  typed = 6,
  sentinel = 7,
  dm = 8,
  hl = 9,
  big = 10,
  huge = 11,
  thought = 12,
};

enum class HapticKind : std::uint8_t { light = 0, warning = 1, heavy = 2, success = 3 };
using story::FeedStyle;
using story::PresenceCue;
using story::SceneEffect;

struct TextLine {
  std::string text;
  LineStyle style = LineStyle::plain;
  friend bool operator==(const TextLine&, const TextLine&) = default;
};
struct ProgressLine {
  std::string label;
  double seconds = 0;
  friend bool operator==(const ProgressLine&, const ProgressLine&) = default;
};
struct PauseLine {
  double seconds = 0;
  friend bool operator==(const PauseLine&, const PauseLine&) = default;
};
struct FeedLine {
  std::string who;
  std::string text;
  double delay = 0;
  FeedStyle style = FeedStyle::normal;
  friend bool operator==(const FeedLine&, const FeedLine&) = default;
};
struct GlitchLine {
  double seconds = 0;
  friend bool operator==(const GlitchLine&, const GlitchLine&) = default;
};
struct HapticLine {
  HapticKind kind = HapticKind::light;
  friend bool operator==(const HapticLine&, const HapticLine&) = default;
};
struct RestartRequest {
  friend bool operator==(const RestartRequest&, const RestartRequest&) = default;
};
// The first item of every chapter opening.
struct OpeningMarker {
  friend bool operator==(const OpeningMarker&, const OpeningMarker&) = default;
};
// A change on the watched desktop that its panel shows.
struct DesktopEvent {
  std::optional<std::string> open_app;
  std::optional<std::string> close_app;
  std::optional<std::string> focus_app;
  bool owner_focus = false;
  std::optional<bool> away;
  std::optional<std::int64_t> vision;
  friend bool operator==(const DesktopEvent&, const DesktopEvent&) = default;
};
struct RetryRequest {
  friend bool operator==(const RetryRequest&, const RetryRequest&) = default;
};
struct NextChapterRequest {
  std::string chapter;
  friend bool operator==(const NextChapterRequest&, const NextChapterRequest&) = default;
};
struct ChapterListRequest {
  friend bool operator==(const ChapterListRequest&, const ChapterListRequest&) = default;
};
struct AchievementsRequest {
  friend bool operator==(const AchievementsRequest&, const AchievementsRequest&) = default;
};
struct OpenChapterRequest {
  std::string argument;
  friend bool operator==(const OpenChapterRequest&, const OpenChapterRequest&) = default;
};
struct FadeLine {
  std::string part;
  friend bool operator==(const FadeLine&, const FadeLine&) = default;
};
struct BlackoutLine {
  double seconds = 0;
  friend bool operator==(const BlackoutLine&, const BlackoutLine&) = default;
};
struct ThreadLine {
  bool tied = false;
  std::string title;
  // An open thread whose time ran out.
  bool lost = false;
  friend bool operator==(const ThreadLine&, const ThreadLine&) = default;
};
struct PresenceLine {
  PresenceCue cue = PresenceCue::appears;
  friend bool operator==(const PresenceLine&, const PresenceLine&) = default;
};
struct SceneLine {
  SceneEffect effect = SceneEffect::zoom_out;
  friend bool operator==(const SceneLine&, const SceneLine&) = default;
};
struct CreditsRequest {
  friend bool operator==(const CreditsRequest&, const CreditsRequest&) = default;
};
struct AnotherEndingRequest {
  friend bool operator==(const AnotherEndingRequest&, const AnotherEndingRequest&) = default;
};

using OutputLine =
    std::variant<TextLine, ProgressLine, PauseLine, FeedLine, GlitchLine, HapticLine, RestartRequest, OpeningMarker,
                 DesktopEvent, RetryRequest, NextChapterRequest, ChapterListRequest, AchievementsRequest,
                 OpenChapterRequest, FadeLine, BlackoutLine, ThreadLine, PresenceLine, SceneLine, CreditsRequest,
                 AnotherEndingRequest>;

using Lines = std::vector<OutputLine>;

inline OutputLine text_line(std::string text, LineStyle style) { return TextLine{std::move(text), style}; }

// Appends one text line per line-feed piece of the text, each with the prefix
// in front; an empty text gives one empty line.
void styled_lines(Lines& out, const std::optional<std::string>& text, LineStyle style, std::string_view prefix = {});

inline void append(Lines& out, Lines more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace hv::engine
