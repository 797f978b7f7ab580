/*
 * Adds slow pad chords and sparse bells with their echo to a block of sound. render_score first
 * moves the chord and bell timers on, then decides whether anything still sounds, and then builds
 * the frames from the pad, the bells and the echo line. The timers and the slow swell advance by
 * one block per call, so it has to be called once per block of kBlockFrames.
 */
#include "audio/score.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_types.hpp"

namespace hv::audio {

namespace {

struct Chord {
  std::array<int, kPadNotes> notes;
  std::size_t count;
};

struct StageScore {
  std::array<Chord, 4> chords;
  float pad_level;
  double seconds_per_chord;
  double seconds_between_bells;  // 0: no bells
  float bell_level;
};

constexpr std::array<StageScore, 4> kStages{{
    {{{{{57, 64, 71}, 3}, {{53, 57, 64}, 3}, {{57, 64, 71}, 3}, {{52, 59, 67}, 3}}}, 0.042f, 16.0, 0.0, 0.0f},
    {{{{{57, 60, 64, 71}, 4}, {{53, 57, 60, 64}, 4}, {{48, 55, 60, 64}, 4}, {{55, 59, 62, 67}, 4}}},
     0.044f, 14.0, 0.0, 0.0f},
    {{{{{57, 60, 67, 71}, 4}, {{53, 57, 64, 71}, 4}, {{48, 55, 59, 64}, 4}, {{50, 57, 60, 64}, 4}}},
     0.04f, 12.0, 3.6, 0.1f},
    {{{{{61, 64, 68, 71, 76}, 5}, {{62, 66, 69, 73, 76}, 5}, {{66, 69, 73, 76, 80}, 5}, {{64, 66, 69, 71, 78}, 5}}},
     0.034f, 10.0, 1.8, 0.08f},
}};

constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / kSampleRate;
constexpr double kPadLfoStep = 0.0036473819470248846;  // 0.05 Hz at one step per block
// Each pass through the echo keeps 38 %, so after eight passes about 0.0004 of a bell is left.
constexpr std::uint64_t kTailSamples = 8 * kEchoSamples;
constexpr float kSilent = 0.00001f;

double radians_per_sample(double hz) { return 2.0 * std::numbers::pi * hz / kSampleRate; }
// a440_note is the note number that sounds at 440 Hz: note 57 gives 220 Hz against 69, and 440 Hz
// against 57.
double note_hz(int note, int a440_note) { return 440.0 * std::pow(2.0, (note - a440_note) / 12.0); }

void start_chord(ScoreState& score, const StageScore& stage) {
  const auto& chord = stage.chords[score.chord_index];
  // The new chord takes the bank that is silent or fading out; the two targets set below make
  // pad_frame cross-fade them.
  auto& bank = score.banks[1 - score.current_bank];
  for (std::size_t m = 0; m < chord.count; ++m) {
    // Each note gets one oscillator 0.25 % below its pitch and one above: 220 Hz becomes 219.45
    // and 220.55 Hz, which beat about 1.1 times a second.
    const double hz = note_hz(chord.notes[m], 69);
    // Phases carry on from whatever the bank played last, so a new chord starts without a click.
    bank.oscillators[2 * m].set_angle(radians_per_sample(hz * 0.9975));
    bank.oscillators[2 * m + 1].set_angle(radians_per_sample(hz * 1.0025));
  }
  bank.notes = chord.count;
  bank.level = stage.pad_level;
  bank.target = 1.0f;
  score.banks[score.current_bank].target = 0.0f;
  score.current_bank = 1 - score.current_bank;
  score.chord_timer = stage.seconds_per_chord;
}

void step_chords(ScoreState& score, std::size_t stage) {
  score.chord_timer -= kBlockSeconds;
  // After music was off last_pad_stage is -1, which matches no stage, so the first chord starts at
  // once, as on a stage change.
  if (static_cast<std::int32_t>(stage) == score.last_pad_stage) {
    if (score.chord_timer > 0.0) return;
    score.chord_index = (score.chord_index + 1) % 4;
  } else {
    score.last_pad_stage = static_cast<std::int32_t>(stage);
    score.chord_index = 0;
  }
  start_chord(score, kStages[stage]);
}

void strike_bell(ScoreState& score, const StageScore& stage) {
  const auto& chord = stage.chords[score.chord_index];
  const float pick = score.random.white();
  // Maps the pick to a note: 0.5 with four notes gives 1.5 * 0.5 * 4 = 3. The modulo catches a
  // pick that rounded up to 1.0, which would land one past the last note.
  const auto index = static_cast<std::size_t>((pick + 1.0f) * 0.5f * static_cast<float>(chord.count)) % chord.count;
  // An octave above the pad's pitch of that note.
  const double hz = note_hz(chord.notes[index], 57);
  auto& bell = score.bells[score.next_bell];
  bell.tone.restart();
  bell.overtone.restart();
  bell.tone.set_angle(radians_per_sample(hz));
  bell.overtone.set_angle(2.76 * radians_per_sample(hz));
  bell.amplitude = stage.bell_level;
  bell.pan = score.random.white() * 0.35f + 0.5f;
  score.next_bell = (score.next_bell + 1) % kBells;
  ++score.bells_struck;
}

void step_bells(ScoreState& score, const BedSettings& settings, float intensity) {
  score.bell_timer -= kBlockSeconds;
  if (score.bell_timer > 0.0) return;
  if (settings.stage < 2) {
    score.bell_timer = 2.0;
    return;
  }
  const auto& stage = kStages[stage_index(settings.stage)];
  // About four in five due bells are struck, and from intensity 0.3 on none are. The timer is set
  // again either way, at stage 2 to between 2.16 and 5.04 s.
  if (intensity < 0.3f && score.random.white() > -0.6f) strike_bell(score, stage);
  const double spread = static_cast<double>(score.random.white()) * 0.4 + 1.0;
  score.bell_timer = std::max(stage.seconds_between_bells * spread, 0.6);
}

bool score_sounding(const ScoreState& score) {
  const bool pad = std::any_of(score.banks.begin(), score.banks.end(),
                               [](const PadBank& bank) { return bank.gain > kSilent || bank.target > 0.0f; });
  return pad || std::any_of(score.bells.begin(), score.bells.end(),
                            [](const Bell& bell) { return bell.amplitude > kSilent; });
}

Frame pad_frame(ScoreState& score, float thinning) {
  Frame out;
  for (auto& bank : score.banks) {
    // The gain closes on its target with a time constant of 2.5 s. It has to move before the skip
    // below, or a bank at 0 would never start.
    bank.gain += (bank.target - bank.gain) * (0.4f / static_cast<float>(kSampleRate));
    const float a = bank.gain * bank.level * thinning;
    if (a < 0.0000001f) continue;
    float lower = 0.0f;
    float upper = 0.0f;
    for (std::size_t o = 0; o < 2 * bank.notes; ++o) {
      auto& osc = bank.oscillators[o];
      // Advancing first leaves re and im as cosine and sine of the same angle; their product is
      // half the sine of twice that angle, so 0.3 adds the harmonic at 0.15.
      const double im = osc.advance();
      // A touch of second harmonic.
      const auto value = static_cast<float>(im + 0.3 * osc.re * im);
      (o % 2 == 0 ? lower : upper) += value;
    }
    out.left += a * (0.65f * lower + 0.35f * upper);
    out.right += a * (0.35f * lower + 0.65f * upper);
  }
  return out;
}

Frame bell_frame(ScoreState& score, float thinning) {
  Frame out;
  for (auto& bell : score.bells) {
    if (bell.amplitude <= kSilent) continue;
    const double tone = bell.tone.advance();
    const double overtone = bell.overtone.advance();
    const float value = static_cast<float>(tone + 0.25 * overtone) * bell.amplitude * thinning;
    out.left += (1.0f - bell.pan) * value;
    out.right += bell.pan * value;
    // Amplitude falls to about 37 % in 2.2 s; a bell struck at 0.1 reaches kSilent after some 20
    // s.
    bell.amplitude *= 0.9999897f;
  }
  return out;
}

}  // namespace

void render_score(ScoreState& score, const BedSettings& settings, float intensity, std::span<float> left,
                  std::span<float> right) {
  if (settings.music_on) {
    step_chords(score, stage_index(settings.stage));
    step_bells(score, settings, intensity);
  } else {
    // The pad fades out; the echo rings on.
    for (auto& bank : score.banks) bank.target = 0.0f;
    score.last_pad_stage = -1;
  }

  bool bells = true;
  if (score_sounding(score)) {
    score.tail = kTailSamples;
  } else if (score.tail > 0) {
    score.tail -= std::min<std::uint64_t>(score.tail, kBlockFrames);
    bells = false;
  } else {
    return;
  }

  // Higher intensity thins the pad and the bells down to 30 %.
  const auto thinning = static_cast<float>((1.0 - 0.7 * std::min(static_cast<double>(intensity), 1.0)) *
                                           (0.85 + 0.15 * std::sin(score.pad_lfo_phase)));
  score.pad_lfo_phase += kPadLfoStep;

  for (std::size_t f = 0; f < left.size(); ++f) {
    const Frame pad = pad_frame(score, thinning);
    const Frame bell = bells ? bell_frame(score, thinning) : Frame{};
    // The slot is read before it is overwritten, so it holds what was stored kEchoSamples ago.
    // Bells enter the left line alone and each line feeds the other: a bell returns on the left
    // after 0.42 s at 0.45, then on the right after 0.84 s at 0.171. The pad stays out of the
    // echo.
    const float delayed_left = score.echo_left[score.echo_index];
    const float delayed_right = score.echo_right[score.echo_index];
    score.echo_left[score.echo_index] = (bell.left + bell.right) * 0.5f + delayed_right * 0.38f;
    score.echo_right[score.echo_index] = delayed_left * 0.38f;
    score.echo_index = (score.echo_index + 1) % kEchoSamples;
    left[f] += bell.left + 0.45f * delayed_left + pad.left;
    right[f] += bell.right + 0.45f * delayed_right + pad.right;
  }

  for (auto& bank : score.banks) {
    for (auto& osc : bank.oscillators) osc.renormalise();
  }
  for (auto& bell : score.bells) {
    bell.tone.renormalise();
    bell.overtone.renormalise();
  }
}

}  // namespace hv::audio
