#include "wav_file.hpp"

#include <fstream>
#include <vector>

namespace hv::sound_tool {

namespace {

constexpr std::uint32_t kRate = 44'100;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBits = 16;

void put(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void put_tag(std::vector<char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool write_wav(const std::string& path, std::span<const std::int16_t> interleaved) {
  const auto data_bytes = static_cast<std::uint32_t>(interleaved.size() * sizeof(std::int16_t));
  std::vector<char> header;
  put_tag(header, "RIFF");
  put(header, 36 + data_bytes, 4);
  put_tag(header, "WAVE");
  put_tag(header, "fmt ");
  put(header, 16, 4);
  put(header, 1, 2);  // PCM
  put(header, kChannels, 2);
  put(header, kRate, 4);
  put(header, kRate * kChannels * kBits / 8, 4);
  put(header, kChannels * kBits / 8, 2);
  put(header, kBits, 2);
  put_tag(header, "data");
  put(header, data_bytes, 4);

  std::vector<char> body;
  body.reserve(data_bytes);
  for (const auto sample : interleaved) put(body, static_cast<std::uint16_t>(sample), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(header.data(), static_cast<std::streamsize>(header.size()));
  file.write(body.data(), static_cast<std::streamsize>(body.size()));
  file.close();
  return static_cast<bool>(file);
}

}  // namespace hv::sound_tool
