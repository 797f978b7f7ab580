#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "audio/sound_types.hpp"

namespace hv::audio {

// One element of a melody: a note (MIDI number, A4 = 69) or a rest, with its length in beats.
struct PhraseNote {
  bool sounds = true;
  std::int32_t midi = 0;
  double beats = 0.0;
};

using ChordNotes = std::array<std::int32_t, 3>;

inline constexpr double kBeatSeconds = 0.8333333333333334;   // 72 beats per minute
inline constexpr double kChordSeconds = 3.3333333333333335;  // four beats

// Renders the phrase's notes one after another from `start` seconds; each note rings `tail` seconds past its
// length, so neighbours overlap. `harmonic` adds that much second harmonic.
void add_phrase(SampleBuffer& buffer, std::span<const PhraseNote> phrase, float gain, double start, double tail,
                double harmonic);

// Renders chord i from i x kChordSeconds on, as slow detuned pads that overlap the next chord.
void add_chords(SampleBuffer& buffer, std::span<const ChordNotes> chords, float gain);

// Appends the echo tail, runs the feedback echo over the whole buffer and fades out the last 1.5 s.
void finish_theme(SampleBuffer& buffer);

// The finished buffer of one theme, mono at 44,100 Hz. Takes noticeable time: never on the main or audio thread.
SampleBuffer compose_theme(ThemeKind kind);

// The game's names of its themes; any other text is the main theme.
ThemeKind theme_by_name(std::string_view name);

// What a request plays: the theme, then the main theme after it (or the main theme alone).
std::vector<ThemeKind> play_list(ThemeKind kind);

}  // namespace hv::audio
