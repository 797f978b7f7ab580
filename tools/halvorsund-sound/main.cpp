// halvorsund-sound: renders the game's sounds into WAV files, to listen to them and inspect them.
#include <iostream>
#include <string_view>
#include <vector>

#include "render.hpp"
#include "render_request.hpp"
#include "wav_file.hpp"

int main(int argc, char** argv) {
  using namespace hv::sound_tool;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = parse_render_request(args);
  if (!parsed.request) {
    std::cerr << "halvorsund-sound: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  const auto samples = render(*parsed.request);
  if (!write_wav(parsed.request->output, samples)) {
    std::cerr << "halvorsund-sound: could not write " << parsed.request->output << "\n";
    return 1;
  }
  return 0;
}
