/*
 * Turns one story beat into the lines a player sees, reading the beat and the text table and
 * changing no game state. The cues come first, then the speaker texts in the order of a table of
 * member pointers, then direct messages, feed and screen effects. Thoughts are left to the caller,
 * which styles them through protagonist_thought.
 */
#include <utility>

#include "engine/beat_runner.hpp"
#include "engine/text_emit.hpp"
#include "engine/text_keys.hpp"

namespace hv::engine {
namespace {

// The match is exact, and any other text, such as "Heavy", falls back to light.
HapticKind haptic_kind(std::string_view text) {
  if (text == "warning") return HapticKind::warning;
  if (text == "heavy") return HapticKind::heavy;
  if (text == "success") return HapticKind::success;
  return HapticKind::light;
}

struct SpeakerPart {
  std::optional<std::string> story::Beat::*text;
  LineStyle style;
  std::string_view prefix;
};

// Table order is display order: a beat holding both ruri and sys prints sys first.
constexpr SpeakerPart speaker_parts[] = {
    {&story::Beat::file, LineStyle::file, ""},   {&story::Beat::sys, LineStyle::sys, ""},
    {&story::Beat::ok, LineStyle::ok, ""},       {&story::Beat::err, LineStyle::err, ""},
    {&story::Beat::hl, LineStyle::hl, ""},       {&story::Beat::big, LineStyle::big, ""},
    {&story::Beat::huge, LineStyle::huge, ""},   {&story::Beat::ruri, LineStyle::ruri, "› "},
    {&story::Beat::sentinel, LineStyle::sentinel, "[SENTINEL] "},
};

}  // namespace

Lines beat_lines(const story::Beat& beat, const TextTable& table) {
  Lines out;
  if (beat.pause) out.push_back(PauseLine{*beat.pause});
  if (beat.glitch) out.push_back(GlitchLine{*beat.glitch});
  if (beat.haptic) out.push_back(HapticLine{haptic_kind(*beat.haptic)});
  if (beat.progress) out.push_back(ProgressLine{beat.progress->label, beat.progress->seconds});
  for (const auto& part : speaker_parts) styled_lines(out, beat.*part.text, part.style, part.prefix);
  // Kept out of the table because its prefix comes from the text table at run time.
  if (beat.dm) styled_lines(out, beat.dm, LineStyle::dm, lookup_text(table, key::prefix_dm) + " ");
  if (beat.feed) {
    out.push_back(FeedLine{beat.feed->who, beat.feed->text, beat.feed->delay.value_or(0.0),
                           beat.feed->style.value_or(FeedStyle::normal)});
  }
  if (beat.blackout) out.push_back(BlackoutLine{*beat.blackout});
  if (beat.presence) out.push_back(PresenceLine{*beat.presence});
  if (beat.scene) out.push_back(SceneLine{*beat.scene});
  return out;
}

// A story's own mark replaces the default whole, its trailing space included.
OutputLine protagonist_thought(const story::StoryData& story, std::string_view text) {
  std::string mark = "▪ ";
  if (story.protagonist && story.protagonist->thought) mark = *story.protagonist->thought;
  return TextLine{mark + std::string(text), LineStyle::thought};
}

}  // namespace hv::engine
