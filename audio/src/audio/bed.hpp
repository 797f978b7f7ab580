#pragma once

#include <cstdint>
#include <span>

#include "audio/drone.hpp"
#include "audio/score.hpp"

namespace hv::audio {

// The background that never stops while the engine lives: the drone below, the score of pad chords and bells
// above. Rendered one 512-frame block at a time; its state stands still while the bed is silent.
struct Bed {
  DroneState drone;
  ScoreState score;
};

// Writes one block of the bed into `left` and `right` (both of the same length).
void render_bed(Bed& bed, const BedSettings& settings, std::span<float> left, std::span<float> right);

}  // namespace hv::audio
