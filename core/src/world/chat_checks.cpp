// The tests a message in someone else's name goes through, and the report a
// listener files when an attempt looks wrong.

#include "world/chat_checks.hpp"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/beat_runner.hpp"
#include "engine/numbers.hpp"
#include "engine/text_fold.hpp"
#include "world/taking_hosts.hpp"

namespace hv::engine {
namespace {

bool is_upper(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }

// Characters up to U+2000 never count as emoji, so digits, '#', '*', © and ®
// pass.
bool is_emoji(char32_t c) { return c > 0x2000 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI); }

// "Done." and a lone "." count as ending in a single stop; "Done..." does not, so trailing dots
// pass the rule against a final period.
bool ends_in_single_stop(const std::vector<char32_t>& chars) {
  const std::size_t n = chars.size();
  return n > 0 && chars[n - 1] == '.' && (n == 1 || chars[n - 2] != '.');
}

}  // namespace

bool voice_rule_ok(std::string_view text, const story::VoiceRule& rule) {
  // Length is counted in code points, not bytes, so an accented letter stored as one code point
  // counts once.
  const auto chars = code_points(text);
  if (rule.lowercase.value_or(false) && std::any_of(chars.begin(), chars.end(), is_upper)) return false;
  if (rule.no_final_period.value_or(false) && ends_in_single_stop(chars)) return false;
  // A negative limit rejects every text; testing it first also keeps the cast from turning it into
  // a huge allowance.
  if (rule.max_length && (*rule.max_length < 0 || chars.size() > static_cast<std::uint64_t>(*rule.max_length))) {
    return false;
  }
  if (rule.capitalized.value_or(false) && (chars.empty() || !is_upper(chars.front()))) return false;
  // Empty text fails here and under `capitalized`, but passes the rules that only forbid
  // something. The single ellipsis character is accepted as an ending.
  if (rule.final_period.value_or(false) && (chars.empty() || (chars.back() != '.' && chars.back() != U'\u2026'))) {
    return false;
  }
  if (rule.no_emoji.value_or(false) && std::any_of(chars.begin(), chars.end(), is_emoji)) return false;
  return true;
}

bool wants_mentioned(std::string_view text, const story::PersonData& listener) {
  if (!listener.wants || listener.wants->empty()) return true;
  // Text and wanted words go through the same folding, and a match inside a longer word is enough.
  const std::string folded = decompose_text(text);
  return std::any_of(listener.wants->begin(), listener.wants->end(),
                     [&](const auto& word) { return folded.find(decompose_text(word)) != std::string::npos; });
}

const story::CatchData* find_catch(const std::optional<std::vector<story::CatchData>>& catches,
                                   std::string_view persona, const NameSet& known) {
  if (!catches) return nullptr;
  for (const auto& entry : *catches) {
    if (entry.persona != persona) continue;
    const auto& names = entry.if_knows;
    // A missing or empty `if_knows` always fits, so such an entry hides later ones for the same
    // persona.
    if (!names || std::all_of(names->begin(), names->end(), [&](const auto& name) { return known.count(name) > 0; })) {
      return &entry;
    }
  }
  return nullptr;
}

std::optional<std::string> persona_line(const std::optional<Marks>& lines, std::string_view persona) {
  if (!lines) return std::nullopt;
  if (auto it = lines->find(std::string(persona)); it != lines->end()) return it->second;
  if (auto it = lines->find("marina"); it != lines->end()) return it->second;
  return std::nullopt;
}

Lines report_attempt(GameState& state, const story::PersonData& listener) {
  auto& count = state.report_counts[listener.id];
  count = saturating_add(count, 1);
  // Only the second flag reports; the first, and those from the third on, just give the warning.
  // The saturating count never wraps back to 2.
  if (count != 2) return {HapticLine{HapticKind::warning}};
  Lines out{FeedLine{listener.handle + ":", listener.lines ? listener.lines->report : "", 0.5, FeedStyle::normal}};
  append(out, run_beats(state, state.story->sentinel.report));
  if (!state.attention_on) append(out, wake_sentinel(state));
  // Attention is raised to at least 40 and never lowered: 25 becomes 40, 60 stays.
  state.attention = std::max<std::int64_t>(state.attention, 40);
  return out;
}

}  // namespace hv::engine
