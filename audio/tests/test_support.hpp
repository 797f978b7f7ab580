#pragma once

#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "audio/effect_bank.hpp"
#include "audio/mixer.hpp"
#include "audio/output_device.hpp"

namespace hv::audio::testing {

// The bank takes a moment to build; one per test program is enough, it never changes.
inline std::shared_ptr<const EffectBank> shared_bank() {
  static const auto bank = std::make_shared<const EffectBank>(build_effect_bank());
  return bank;
}

inline float peak(std::span<const float> samples) {
  float most = 0.0f;
  for (const float x : samples) most = std::max(most, std::fabs(x));
  return most;
}

inline std::vector<float> left_of(const std::vector<Frame>& frames) {
  std::vector<float> out;
  for (const auto& f : frames) out.push_back(f.left);
  return out;
}
inline std::vector<float> right_of(const std::vector<Frame>& frames) {
  std::vector<float> out;
  for (const auto& f : frames) out.push_back(f.right);
  return out;
}

// Amplitude of the sinusoid at `hz` in the signal (one bin of a Fourier transform at that exact frequency).
inline double tone_level(std::span<const float> samples, double hz) {
  std::complex<double> sum{};
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  for (std::size_t n = 0; n < samples.size(); ++n) sum += static_cast<double>(samples[n]) * std::polar(1.0, -w * static_cast<double>(n));
  return 2.0 * std::abs(sum) / static_cast<double>(samples.size());
}

// An output layer that the test itself pulls from, in place of a device.
struct FakeOutput {
  std::atomic<OutputStage*> stage{nullptr};
  std::atomic<int> opens{0};
  std::atomic<int> open_streams{0};
  std::atomic<bool> refuse{false};
  std::atomic<EngineStatus*> status{nullptr};  // what the stream's error callback reports to

  // One device buffer of stereo float at 44,100 Hz, as the device's callback would ask for it.
  std::vector<float> pull(std::size_t frames) {
    std::vector<float> out(2 * frames);
    if (auto* s = stage.load()) audio_output_callback(*s, std::span<float>(out), 2, kSampleRate);
    return out;
  }
};

class FakeDevice final : public OutputDevice {
 public:
  explicit FakeDevice(std::shared_ptr<FakeOutput> output) : output_(std::move(output)) {}

  std::unique_ptr<OutputStream> open(OutputStage& stage, EngineStatus& status) override {
    output_->status.store(&status);
    ++output_->opens;
    if (output_->refuse.load()) return nullptr;
    output_->stage.store(&stage);
    ++output_->open_streams;
    return std::make_unique<Stream>(output_);
  }

 private:
  struct Stream final : OutputStream {
    explicit Stream(std::shared_ptr<FakeOutput> o) : output(std::move(o)) {}
    ~Stream() override {
      output->stage.store(nullptr);
      --output->open_streams;
    }
    std::shared_ptr<FakeOutput> output;
  };
  std::shared_ptr<FakeOutput> output_;
};

}  // namespace hv::audio::testing
