#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "audio/sound_types.hpp"

namespace hv::sound_tool {

struct EffectRender {
  audio::SoundId id = audio::SoundId::Click;
  std::uint64_t variant = 0;
};
struct ThemeRender {
  std::string name;  // as the game names themes; any other text is the main theme
  double seconds = 0.0;
};
struct BedRender {
  std::int32_t stage = 0;
  float intensity = 0.0f;
  double seconds = 0.0;
};

struct RenderRequest {
  std::variant<EffectRender, ThemeRender, BedRender> sound;
  std::string output;
};

struct ParsedRequest {
  std::optional<RenderRequest> request;
  std::string error;  // why there is no request
};

inline constexpr std::string_view kUsage =
    "usage: halvorsund-sound render --effect NAME [--variant N] OUT.wav\n"
    "       halvorsund-sound render --theme NAME --seconds S OUT.wav\n"
    "       halvorsund-sound render --bed [--stage N] [--intensity X] --seconds S OUT.wav\n";

// Reads the arguments after the program's name.
ParsedRequest parse_render_request(std::span<const std::string_view> args);

}  // namespace hv::sound_tool
