/*
 * Turns the engine's output variants and its game state into the text the console prints.
 * format_line passes an item to std::visit, which picks the Formatter overload for its type. The
 * overloads share three helpers: text_block for styled text, one_line for text placed inside
 * brackets, and seconds for durations. Enum values are turned into words by using them as
 * positions in name tables. Nothing is kept between calls, so items can be formatted in any order.
 */
#include "console_format.hpp"

#include <array>
#include <charconv>

#include "engine/clock_text.hpp"
#include "engine/presence.hpp"

namespace hv::console {
namespace {

using namespace hv::engine;

// The numeric value of a text style is its position here, so the order must follow the enum.
// Inserting a name in the middle relabels every style after it.
constexpr std::array<std::string_view, 13> style_names = {"plain", "sys", "ok",  "err", "ruri", "file",   "typed",
                                                          "sentinel", "dm", "hl", "big", "huge", "thought"};
// This table and the two below are indexed without a range check, so every value of their enums
// needs an entry here, in enum order.
constexpr std::array<std::string_view, 4> haptic_names = {"light", "warning", "heavy", "success"};
constexpr std::array<std::string_view, 4> feed_names = {"normal", "venn", "dm", "sentinel"};
constexpr std::array<std::string_view, 5> phase_names = {"prologue", "playing", "choosing", "won", "lost"};

// Without a format or precision, to_chars gives the shortest text that reads back to the same
// double, whatever the locale: 2.0 becomes "2" and 0.5 becomes "0.5". That text fits well within
// 32 characters.
std::string seconds(double value) {
  std::array<char, 32> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc() ? std::string(buffer.data(), end) : "?";
}

// One bracketed line: line feeds inside a text are written as "\n".
std::string one_line(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The prefix is the style name plus "| ", and its length sets the indent of later lines. In style
// "ok" the prefix has 4 characters, so "a", a line feed and "b" give "ok| a" and then "b" after
// four spaces. A style beyond the table is written as "style".
std::string text_block(const TextLine& line) {
  const std::size_t index = static_cast<std::size_t>(line.style);
  const std::string prefix = std::string(index < style_names.size() ? style_names[index] : "style") + "| ";
  std::string out = prefix;
  for (const char c : line.text) {
    out += c;
    // The indent follows the line feed at once, so a text that ends in one closes with a line
    // holding only spaces.
    if (c == '\n') out.append(prefix.size(), ' ');
  }
  return out;
}

// std::visit must be able to call this with every alternative of OutputLine, so a new kind of item
// needs an overload here before format_line compiles.
struct Formatter {
  std::string operator()(const TextLine& l) const { return text_block(l); }
  std::string operator()(const ProgressLine& l) const { return "[progress " + one_line(l.label) + " " + seconds(l.seconds) + "]"; }
  std::string operator()(const PauseLine& l) const { return "[pause " + seconds(l.seconds) + "]"; }
  std::string operator()(const FeedLine& l) const {
    return "[feed " + std::string(feed_names[static_cast<std::size_t>(l.style)]) + " " + seconds(l.delay) + " " +
           one_line(l.who) + ": " + one_line(l.text) + "]";
  }
  std::string operator()(const GlitchLine& l) const { return "[glitch " + seconds(l.seconds) + "]"; }
  std::string operator()(const HapticLine& l) const {
    return "[haptic " + std::string(haptic_names[static_cast<std::size_t>(l.kind)]) + "]";
  }
  std::string operator()(const RestartRequest&) const { return "[request restart]"; }
  std::string operator()(const OpeningMarker&) const { return "[opening]"; }
  // Only the fields that are set are written, in this fixed order. With open_app "mail" and away
  // false the result is "[desktop open=mail present]"; with nothing set it is "[desktop]".
  std::string operator()(const DesktopEvent& l) const {
    std::string out = "[desktop";
    if (l.open_app) out += " open=" + one_line(*l.open_app);
    if (l.close_app) out += " close=" + one_line(*l.close_app);
    if (l.focus_app) out += std::string(l.owner_focus ? " owner-focus=" : " focus=") + one_line(*l.focus_app);
    // Three cases: unset writes nothing, true writes " away" and false writes " present".
    if (l.away) out += *l.away ? " away" : " present";
    if (l.vision) out += " vision=" + std::to_string(*l.vision);
    return out + "]";
  }
  std::string operator()(const RetryRequest&) const { return "[request retry]"; }
  std::string operator()(const NextChapterRequest& l) const { return "[request next " + one_line(l.chapter) + "]"; }
  std::string operator()(const ChapterListRequest&) const { return "[request chapters]"; }
  std::string operator()(const AchievementsRequest&) const { return "[request achievements]"; }
  std::string operator()(const OpenChapterRequest& l) const { return "[request chapter " + one_line(l.argument) + "]"; }
  std::string operator()(const FadeLine& l) const { return "[fade " + one_line(l.part) + "]"; }
  std::string operator()(const BlackoutLine& l) const { return "[blackout " + seconds(l.seconds) + "]"; }
  std::string operator()(const ThreadLine& l) const {
    // Lost is tested first, so a thread that is both lost and tied is shown as lost.
    const char* state = l.lost ? "[thread lost " : l.tied ? "[thread tied " : "[thread open ";
    return state + one_line(l.title) + "]";
  }
  std::string operator()(const PresenceLine& l) const {
    return "[presence " + std::string(presence_names[static_cast<std::size_t>(l.cue)]) + "]";
  }
  std::string operator()(const SceneLine& l) const {
    return "[scene " + std::string(scene_names[static_cast<std::size_t>(l.effect)]) + "]";
  }
  std::string operator()(const CreditsRequest&) const { return "[request credits]"; }
  std::string operator()(const AnotherEndingRequest&) const { return "[request ending]"; }
};

}  // namespace

std::string format_line(const OutputLine& line) { return std::visit(Formatter{}, line); }

std::string status_line(const GameState& state) {
  return "@ clock=" + clock_hhmm(state.clock) + " phase=" +
         std::string(phase_names[static_cast<std::size_t>(state.phase)]);
}

}  // namespace hv::console
