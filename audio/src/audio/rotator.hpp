#pragma once

#include <cmath>

namespace hv::audio {

// A sine oscillator as a unit vector turned by a fixed angle every sample: a few multiplications instead of a
// sine call. Its length drifts with rounding, so a used rotator is renormalised once per block.
struct Rotator {
  double re = 1.0;
  double im = 0.0;
  double cos_w = 1.0;
  double sin_w = 0.0;
  bool used = false;

  void set_angle(double radians_per_sample) {
    cos_w = std::cos(radians_per_sample);
    sin_w = std::sin(radians_per_sample);
  }

  void restart() {
    re = 1.0;
    im = 0.0;
  }

  // Turns once and answers the new sine value.
  double advance() {
    const double next_re = re * cos_w - im * sin_w;
    im = re * sin_w + im * cos_w;
    re = next_re;
    used = true;
    return im;
  }

  void renormalise() {
    if (!used) return;
    used = false;
    const double length = std::sqrt(re * re + im * im);
    if (length > 0.0) {
      re /= length;
      im /= length;
    }
  }
};

}  // namespace hv::audio
