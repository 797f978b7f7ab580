#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "audio/mixer.hpp"
#include "audio/sound_types.hpp"

namespace hv::audio {

// Linear interpolation from the mixer's 44,100 Hz to the device's rate.
struct Resampler {
  std::uint32_t device_rate = kSampleRate;
  double step = 1.0;  // mixer frames per device frame
  double position = 0.0;
  Frame previous{};
  Frame current{};
};

// The mixer as the device callback reaches it: behind a mutex that the callback only ever try-locks.
struct OutputStage {
  explicit OutputStage(std::unique_ptr<Mixer> owned) : mixer(std::move(owned)) {}
  std::mutex mutex;
  std::unique_ptr<Mixer> mixer;
  Resampler resampler;
};

// Into [-1, 1]; NaN becomes silence, since turning it into an integer sample is undefined.
inline float clamp_sample(float x) {
  if (!(x == x)) return 0.0f;
  return std::clamp(x, -1.0f, 1.0f);
}

// The device's sample formats: a clamped value as the device wants it, and its silence.
template <class Sample>
struct SampleFormat;

template <>
struct SampleFormat<double> {
  static constexpr double silence = 0.0;
  static double from(float x) { return x; }
};
template <>
struct SampleFormat<float> {
  static constexpr float silence = 0.0f;
  static float from(float x) { return x; }
};
template <>
struct SampleFormat<std::int32_t> {
  static constexpr std::int32_t silence = 0;
  static std::int32_t from(float x) {
    const double scaled = std::trunc(static_cast<double>(x) * 2147483648.0);
    return static_cast<std::int32_t>(std::min(scaled, 2147483647.0));
  }
};
template <>
struct SampleFormat<std::int16_t> {
  static constexpr std::int16_t silence = 0;
  static std::int16_t from(float x) {
    return static_cast<std::int16_t>(std::trunc(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
  }
};
template <>
struct SampleFormat<std::uint16_t> {
  static constexpr std::uint16_t silence = 32768;
  static std::uint16_t from(float x) {
    return static_cast<std::uint16_t>(SampleFormat<std::int16_t>::from(x) + 32768);
  }
};

// Fills an interleaved buffer of `channels` channels (0 counts as 1) at `rate` Hz (0: unchanged) with frames
// pulled from `next`: resampled, clamped, mono as the average of both sides, channels past the second silent.
// A last partial frame gets as many samples as fit.
template <class Sample, class Source>
void write_frames(Source&& next, Resampler& resampler, std::span<Sample> out, unsigned channels,
                  std::uint32_t rate) {
  using Format = SampleFormat<Sample>;
  const std::size_t width = channels == 0 ? 1 : channels;
  if (rate != 0 && rate != resampler.device_rate) {
    resampler.device_rate = rate;
    resampler.step = static_cast<double>(kSampleRate) / rate;
    resampler.position = 1.0;
  }
  for (std::size_t i = 0; i < out.size(); i += width) {
    Frame frame;
    if (resampler.step == 1.0) {
      frame = next();
    } else {
      while (resampler.position >= 1.0) {
        resampler.previous = resampler.current;
        resampler.current = next();
        resampler.position -= 1.0;
      }
      const auto fraction = static_cast<float>(resampler.position);
      const Frame& a = resampler.previous;
      const Frame& b = resampler.current;
      frame = {a.left + (b.left - a.left) * fraction, a.right + (b.right - a.right) * fraction};
      resampler.position += resampler.step;
    }
    const float left = clamp_sample(frame.left);
    const float right = clamp_sample(frame.right);
    const std::size_t room = std::min(width, out.size() - i);
    if (width == 1) {
      out[i] = Format::from((left + right) * 0.5f);
      continue;
    }
    out[i] = Format::from(left);
    if (room > 1) out[i + 1] = Format::from(right);
    for (std::size_t c = 2; c < room; ++c) out[i + c] = Format::silence;
  }
}

// One buffer the device asks for. Never waits: when the mixer is busy elsewhere the buffer is silence.
template <class Sample>
void audio_output_callback(OutputStage& stage, std::span<Sample> out, unsigned channels, std::uint32_t rate) {
  std::unique_lock lock(stage.mutex, std::try_to_lock);
  if (!lock.owns_lock()) {
    std::fill(out.begin(), out.end(), SampleFormat<Sample>::silence);
    return;
  }
  write_frames(
      [&stage] { return stage.mixer->render_block(); }, stage.resampler, out, channels, rate);
}

}  // namespace hv::audio
