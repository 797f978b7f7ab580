/*
 * Composes the themes as mono buffers from constant score tables. compose_theme walks the chosen
 * theme's parts, and add_part sends each one to add_phrase or add_chords, which add their sound
 * into the same growing buffer. finish_theme has to come once and last, because it lengthens the
 * buffer, echoes what is already there and fades its end. Choosing a theme by name and deciding
 * what follows it are separate steps that render nothing.
 */
#include "audio/theme.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/synth.hpp"

namespace hv::audio {

namespace {

// Longer than the 147,000 samples between chord starts, so neighbouring chords overlap by about
// 1.2 s.
constexpr std::size_t kChordLayerSamples = 199'920;  // about 4.53 s
// Four echo delays (4 x 16,758), so the last dry sample still gets four repeats.
constexpr std::size_t kEchoTail = 67'032;            // about 1.52 s
constexpr std::size_t kEchoDelay = 16'758;           // 0.38 s
// Shorter than the echo tail by 882 samples, so the fade touches echoes and leaves the dry notes
// alone.
constexpr std::size_t kFadeOut = 66'150;             // 1.5 s

// Twelve semitones double the frequency: note 57 lies twelve below 69 and gives 220 Hz.
double note_hz(std::int32_t midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

constexpr PhraseNote n(std::int32_t midi, double beats) { return {true, midi, beats}; }
constexpr PhraseNote rest(double beats) { return {false, 0, beats}; }

constexpr ChordNotes Am{57, 60, 64};
constexpr ChordNotes C{48, 55, 64};
constexpr ChordNotes F{53, 57, 60};
constexpr ChordNotes G{55, 59, 62};
constexpr ChordNotes E{52, 56, 59};
constexpr ChordNotes A{57, 61, 64};

// Sixteen chords of four beats match the 64 beats of the melody below; a change to one length
// needs the same change to the other.
constexpr ChordNotes kMainChords[] = {Am, C, F, Am, F, Am, G, G, Am, C, F, E, F, C, E, A};
constexpr PhraseNote kMainMelody[] = {
    n(76, 1), n(74, 1), n(72, 1), n(74, 1), n(76, 2), n(79, 1), n(76, 1), n(74, 1), n(72, 1), n(69, 2), n(69, 3),
    rest(1),
    n(72, 1), n(74, 1), n(76, 1), n(79, 1), n(81, 2), n(79, 1), n(76, 1), n(74, 1.5), n(76, 0.5), n(74, 1),
    n(72, 1), n(74, 4),
    n(76, 1), n(74, 1), n(72, 1), n(74, 1), n(76, 2), n(79, 1), n(81, 1), n(84, 2), n(83, 1), n(79, 1), n(81, 4),
    n(72, 1), n(76, 1), n(81, 2), n(79, 2), n(76, 2), n(74, 1), n(76, 1), n(73, 1), n(71, 1), n(69, 4)};
constexpr std::size_t kMainBassNotes = 10;  // the bass doubles the last phrase an octave down where it begins
// In seconds: the last ten notes begin after 48 beats, and 48 x 0.8333 s is 40 s. It has to move
// with the melody and the note count.
constexpr double kMainBassStart = 40.0;

constexpr PhraseNote kFleeMelody[] = {n(76, 0.5), n(79, 0.5), n(81, 0.5), n(84, 0.5), n(88, 4)};
constexpr ChordNotes kFleeChords[] = {Am, C};
constexpr PhraseNote kSentinelHigh[] = {n(76, 1), n(74, 1), n(72, 1), n(74, 1), n(76, 4)};
constexpr PhraseNote kSentinelLow[] = {n(72, 1), n(71, 1), n(69, 1), n(71, 1), n(72, 4)};
constexpr ChordNotes kSentinelChords[] = {Am, F};
constexpr PhraseNote kExposeMelody[] = {n(73, 1), n(76, 1), n(81, 1), n(76, 1), n(83, 2), n(81, 2)};
constexpr ChordNotes kExposeChords[] = {A, E};
constexpr PhraseNote kExposeBass[] = {n(45, 2), n(47, 2), n(40, 4)};
constexpr PhraseNote kEraseMelody[] = {n(76, 1), n(74, 1.25), n(72, 1.75), rest(2), n(81, 4)};
constexpr ChordNotes kEraseChords[] = {Am};

double note_envelope(double t, double attack) {
  if (t < attack) return t / attack;
  // The floor keeps the divisor positive when the attack takes up the whole note or more.
  const double fall = 1.0 - (t - attack) / std::max(1.0 - attack, 0.0001);
  return fall * fall;
}

// Adds one note on top of what the buffer already holds, growing it as needed. `seconds` is the
// full sounding time, tail included, so the envelope falls over the tail as well.
void add_note(SampleBuffer& buffer, std::int32_t midi, double seconds, double at, float gain, double harmonic) {
  const std::size_t samples = samples_for(seconds);
  // Zero and negative lengths stop here, before the division by `seconds` below.
  if (samples == 0) return;
  const std::size_t first = samples_for(at);
  if (buffer.size() < first + samples) buffer.resize(first + samples, 0.0f);
  const double step = 2.0 * std::numbers::pi * note_hz(midi) / kSampleRate;
  // The envelope counts in fractions of the note, so a 2 s note gets an attack of 0.01.
  const double attack = 0.02 / seconds;  // 20 ms
  // The octave partial enters at half of `harmonic`: 0.25 gives 0.125 of the fundamental.
  const auto half_harmonic = static_cast<float>(0.5 * harmonic);
  double phase = 0.0;
  for (std::size_t j = 0; j < samples; ++j) {
    const double t = static_cast<double>(j) / static_cast<double>(samples);
    phase += step;
    const float tone = static_cast<float>(std::sin(phase)) + half_harmonic * static_cast<float>(std::sin(2.0 * phase));
    buffer[first + j] += tone * gain * static_cast<float>(note_envelope(t, attack));
  }
}

// One call of a theme's composition: a phrase, or (with no phrase) a list of chords.
struct ThemePart {
  // Both spans view the constant tables above; a part owns no notes.
  std::span<const PhraseNote> phrase;
  // Read when `phrase` is empty; of the other fields, a chord part then uses `gain` alone.
  std::span<const ChordNotes> chords;
  float gain = 0.0f;
  // Start and tail are in seconds, not beats.
  double start = 0.0;
  double tail = 0.0;
  double harmonic = 0.0;
  std::int32_t transpose = 0;  // semitones added to every note of the phrase
};

constexpr ThemePart phrase(std::span<const PhraseNote> notes, float gain, double start, double tail,
                           double harmonic, std::int32_t transpose = 0) {
  return {notes, {}, gain, start, tail, harmonic, transpose};
}
constexpr ThemePart chords(std::span<const ChordNotes> list, float gain) { return {{}, list, gain, 0, 0, 0, 0}; }

// The calls of each theme, in order.
constexpr ThemePart kMain[] = {
    chords(kMainChords, 0.05f),
    phrase(kMainMelody, 0.16f, 0.0, 1.6, 0.25),
    phrase(std::span(kMainMelody).last(kMainBassNotes), 0.07f, kMainBassStart, 1.6, 0.5, -12),
};
constexpr ThemePart kFlee[] = {phrase(kFleeMelody, 0.14f, 0.0, 3.5, 0.25), chords(kFleeChords, 0.045f)};
constexpr ThemePart kSentinel[] = {phrase(kSentinelHigh, 0.14f, 0.0, 1.6, 0.25),
                                   phrase(kSentinelLow, 0.1f, 0.0, 1.6, 0.6), chords(kSentinelChords, 0.045f)};
constexpr ThemePart kExpose[] = {phrase(kExposeMelody, 0.15f, 0.0, 1.6, 0.25), chords(kExposeChords, 0.05f),
                                 phrase(kExposeBass, 0.07f, 0.0, 1.6, 0.0)};
constexpr ThemePart kErase[] = {phrase(kEraseMelody, 0.13f, 0.0, 2.5, 0.25), chords(kEraseChords, 0.04f)};

// Indexed by the value of ThemeKind, so the order here must follow the enum.
constexpr std::array<std::span<const ThemePart>, kThemeCount> kThemes{kMain, kFlee, kSentinel, kExpose, kErase};

void add_part(SampleBuffer& buffer, const ThemePart& part) {
  if (part.phrase.empty()) {
    add_chords(buffer, part.chords, part.gain);
    return;
  }
  // The score is constant, so the notes are copied before transposing. Rests are shifted too,
  // without effect, since add_phrase does not read their number.
  std::vector<PhraseNote> notes(part.phrase.begin(), part.phrase.end());
  for (auto& note : notes) note.midi += part.transpose;
  add_phrase(buffer, notes, part.gain, part.start, part.tail, part.harmonic);
}

struct ThemeName {
  std::string_view name;
  ThemeKind kind;
};
// Matched exactly, letter case included. The main theme has no entry because it is the fallback.
constexpr ThemeName kThemeNames[] = {
    {"fugir", ThemeKind::Flee},
    {"sentinel", ThemeKind::Sentinel},
    {"expor", ThemeKind::Expose},
    {"apagar", ThemeKind::Erase},
};

}  // namespace

void add_phrase(SampleBuffer& buffer, std::span<const PhraseNote> phrase, float gain, double start, double tail,
                double harmonic) {
  double cursor = start;
  for (const auto& element : phrase) {
    // One beat with a 1.6 s tail sounds for about 2.43 s, while the cursor moves on by 0.83 s.
    const double seconds = element.beats * kBeatSeconds;
    if (element.sounds) add_note(buffer, element.midi, seconds + tail, cursor, gain, harmonic);
    // The next note starts after this one's length, not after its tail.
    cursor += seconds;
  }
}

void add_chords(SampleBuffer& buffer, std::span<const ChordNotes> chords, float gain) {
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const std::size_t at = samples_for(static_cast<double>(i) * kChordSeconds);
    for (const auto midi : chords[i]) {
      // Two sines 0.3 % either side of the note beat slowly against each other: around 220 Hz they
      // lie at 219.34 and 220.66 Hz, which gives 1.32 beats a second.
      for (const double detune : {0.997, 1.003}) {
        // No sweep, a rise over the first 30 % of the layer (about 1.36 s), then the fall. `gain`
        // applies to each of a chord's six sines, so 0.05 can add up to 0.3 at most.
        const Oscillator pad{Waveform::Sine, note_hz(midi) * detune, 0.0, gain, 0.3, 1 / 0.7};
        add_into(buffer, oscillator_layer(pad, kChordLayerSamples), at);
      }
    }
  }
}

void finish_theme(SampleBuffer& buffer) {
  // The room for the echo is added first, since the loop below writes only inside the buffer.
  buffer.resize(buffer.size() + kEchoTail, 0.0f);
  // In increasing order, so that echoes of echoes follow every 0.38 s.
  for (std::size_t i = 0; i + kEchoDelay < buffer.size(); ++i) buffer[i + kEchoDelay] += buffer[i] * 0.3f;
  const std::size_t fade = std::min(kFadeOut, buffer.size());
  // k counts back from the end: the last sample is multiplied by 0 and the earliest faded one by
  // 66,149 / 66,150, so the fade begins without a step.
  for (std::size_t k = 0; k < fade; ++k) {
    buffer[buffer.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(kFadeOut);
  }
}

SampleBuffer compose_theme(ThemeKind kind) {
  SampleBuffer buffer;
  // The modulo keeps a value outside the enum inside the table.
  for (const auto& part : kThemes[static_cast<std::size_t>(kind) % kThemeCount]) add_part(buffer, part);
  finish_theme(buffer);
  return buffer;
}

ThemeKind theme_by_name(std::string_view name) {
  for (const auto& entry : kThemeNames) {
    if (entry.name == name) return entry.kind;
  }
  return ThemeKind::Main;
}

// Holds at most two entries, which matches the two buffers theme_thread_main fills.
std::vector<ThemeKind> play_list(ThemeKind kind) {
  if (kind == ThemeKind::Main) return {ThemeKind::Main};
  return {kind, ThemeKind::Main};
}

}  // namespace hv::audio
