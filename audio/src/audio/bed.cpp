/*
 * Renders the drone first: it overwrites both buffers and updates the intensity handed to the
 * score.
 */
#include "audio/bed.hpp"

namespace hv::audio {

void render_bed(Bed& bed, const BedSettings& settings, std::span<float> left, std::span<float> right) {
  render_drone(bed.drone, settings, left, right);
  render_score(bed.score, settings, bed.drone.smoothed_intensity, left, right);
}

}  // namespace hv::audio
