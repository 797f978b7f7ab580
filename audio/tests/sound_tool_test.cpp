/*
 * Runs the built sound tool as a separate process and judges it only by its exit code and the WAV
 * file it leaves. Each test gets a fresh folder that is removed afterwards. The codes checked are
 * 0 for a written file, 1 for a file that cannot be written and 2 for a bad call.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SoundTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = fs::path(::testing::TempDir()) / ("halvorsund-sound-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the tool with these arguments and answers its exit code.
  int run(const std::vector<std::string>& args) {
    std::string command = std::string(HV_BIN) + "/halvorsund-sound";
    // Single quotes make the shell pass each argument on unchanged, so an argument must not
    // contain a single quote itself.
    for (const auto& arg : args) command += " '" + arg + "'";
    command += " 2>/dev/null";
    const int status = std::system(command.c_str());
    // If the shell did not exit normally, or could not be started, the answer is -1, which no test
    // expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string out(const char* name) const { return (folder / name).string(); }

  fs::path folder;
};

// Starts out as zeros and no samples, so a file that read_wav rejects fails the caller's
// expectations.
struct Wav {
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;
};

Wav read_wav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  // 44 bytes is the size of a plain PCM header. The fixed offsets below hold only if the data
  // chunk directly follows a 16-byte format chunk, and the copies assume a little-endian machine.
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return wav;
  }
  std::memcpy(&wav.format, bytes.data() + 20, 2);
  std::memcpy(&wav.channels, bytes.data() + 22, 2);
  std::memcpy(&wav.rate, bytes.data() + 24, 4);
  std::memcpy(&wav.bits, bytes.data() + 34, 2);
  std::uint32_t data = 0;
  std::memcpy(&data, bytes.data() + 40, 4);
  // The data must fill the file exactly. Otherwise the header fields are returned without samples,
  // which the length check catches.
  if (44 + data != bytes.size()) return wav;
  wav.samples.resize(data / 2);
  std::memcpy(wav.samples.data(), bytes.data() + 44, data);
  return wav;
}

std::int16_t peak(const Wav& wav) {
  int most = 0;
  for (const auto s : wav.samples) most = std::max(most, std::abs(static_cast<int>(s)));
  return static_cast<std::int16_t>(most);
}

TEST_F(SoundTool, RendersEffectsThemesAndTheBedAsStereoPcm) {
  struct Case {
    std::vector<std::string> args;
    std::size_t frames;
  };
  // An effect has its own length, such as 0.018 s * 44,100 = 793 whole frames for Click, while a
  // theme or bed is as long as --seconds says. The lower-case "click" shows that an effect's name
  // need not match in case.
  const Case cases[] = {
      {{"render", "--effect", "click", "--variant", "4", out("click.wav")}, 793},
      {{"render", "--effect", "Arrival", out("arrival.wav")}, 134'064},
      {{"render", "--theme", "fugir", "--seconds", "1", out("flee.wav")}, 44'100},
      {{"render", "--bed", "--stage", "2", "--intensity", "0.5", "--seconds", "0.5", out("bed.wav")}, 22'050},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(run(c.args), 0) << c.args.back();
    const auto wav = read_wav(c.args.back());
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.rate, 44'100u);
    // Samples are interleaved, two to a frame.
    EXPECT_EQ(wav.samples.size(), 2 * c.frames) << c.args.back();
    EXPECT_GT(peak(wav), 100) << c.args.back();
  }
}

TEST_F(SoundTool, BadCallsPrintTheUsageAndExitWithTwo) {
  const std::string wav = out("x.wav");
  // Each call breaks a rule: no command or an unknown one, no source or two, an unknown name, a
  // variant past Note's last (3), --seconds given for an effect or absent for a theme, a length
  // that is NaN, negative or too long, a number that does not parse, an option without its value,
  // or a missing or second path.
  const std::vector<std::vector<std::string>> calls = {
      {},
      {"play", "--effect", "Click", wav},
      {"render", wav},
      {"render", "--effect", "Nope", wav},
      {"render", "--effect", "Note", "--variant", "4", wav},
      {"render", "--effect", "Click", "--seconds", "2", wav},
      {"render", "--effect", "Click", "--bed", wav},
      {"render", "--effect", "Click"},
      {"render", "--effect", "Click", wav, wav},
      {"render", "--theme", "main", wav},
      {"render", "--theme", "main", "--seconds", "nan", wav},
      {"render", "--bed", "--seconds", "-1", wav},
      {"render", "--bed", "--seconds", "1e9", wav},
      {"render", "--bed", "--stage", "two", "--seconds", "1", wav},
      {"render", "--bed", "--seconds"},
      {"render", "--loud", wav},
  };
  for (const auto& call : calls) {
    std::string shown;
    for (const auto& arg : call) shown += arg + " ";
    EXPECT_EQ(run(call), 2) << shown;
  }
  // Arguments must be checked before the output is opened, or a bad call would leave a file
  // behind.
  EXPECT_FALSE(fs::exists(wav));
}

TEST_F(SoundTool, AnUnwritableFileExitsWithOne) {
  // The parent folder does not exist and the tool must not create it. The call itself is well
  // formed, hence 1 and not 2.
  EXPECT_EQ(run({"render", "--effect", "Tick", (folder / "missing" / "x.wav").string()}), 1);
}

}  // namespace
