#include "audio/sdl_output.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>

namespace hv::audio {

namespace {

// What the data callback needs, fixed when the stream opens.
struct CallbackContext {
  OutputStage* stage = nullptr;
  unsigned channels = 2;
  std::uint32_t rate = kSampleRate;
};

template <class Sample>
void pull(void* userdata, Uint8* bytes, int length) {
  auto& context = *static_cast<CallbackContext*>(userdata);
  const std::span<Sample> out(reinterpret_cast<Sample*>(bytes), static_cast<std::size_t>(length) / sizeof(Sample));
  audio_output_callback(*context.stage, out, context.channels, context.rate);
}

struct FormatEntry {
  SDL_AudioFormat format;
  SDL_AudioCallback callback;
};

// The device formats the callback writes itself; any other preferred format is converted by SDL from float.
constexpr std::array<FormatEntry, 4> kFormats{{
    {AUDIO_F32SYS, pull<float>},
    {AUDIO_S32SYS, pull<std::int32_t>},
    {AUDIO_S16SYS, pull<std::int16_t>},
    {AUDIO_U16SYS, pull<std::uint16_t>},
}};

const FormatEntry& format_entry(SDL_AudioFormat format) {
  for (const auto& entry : kFormats) {
    if (entry.format == format) return entry;
  }
  return kFormats[0];
}

// Used when the driver cannot tell its default device's own configuration: the mixer's rate, stereo float.
SDL_AudioSpec preferred_spec() {
  SDL_AudioSpec spec{};
  spec.freq = static_cast<int>(kSampleRate);
  spec.format = AUDIO_F32SYS;
  spec.channels = 2;
  char* name = nullptr;
  SDL_AudioSpec reported{};
  if (SDL_GetDefaultAudioInfo(&name, &reported, 0) == 0) {
    SDL_free(name);
    if (reported.freq > 0) spec.freq = reported.freq;
    if (reported.channels > 0) spec.channels = reported.channels;
    spec.format = format_entry(reported.format).format;
  }
  return spec;
}

class SdlStream final : public OutputStream {
 public:
  SdlStream(OutputStage& stage, EngineStatus& status) : status_(status) { context_.stage = &stage; }

  SdlStream(const SdlStream&) = delete;
  SdlStream& operator=(const SdlStream&) = delete;

  bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    SDL_AudioSpec want = preferred_spec();
    want.samples = 1024;
    want.callback = format_entry(want.format).callback;
    want.userdata = &context_;
    SDL_AudioSpec have{};
    // The format stays ours; the rate and the channel layout are the device's.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    context_.channels = have.channels;
    context_.rate = have.freq > 0 ? static_cast<std::uint32_t>(have.freq) : kSampleRate;
    SDL_AddEventWatch(on_event, this);
    watching_ = true;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  ~SdlStream() override {
    if (watching_) SDL_DelEventWatch(on_event, this);
    // Closing waits for a running callback to return, so the stage outlives every pull.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void check(EngineStatus& status) override {
    if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) status.raise_stream_error();
  }

 private:
  // The error callback: SDL reports a vanished output device as an event, on whatever thread noticed it.
  static int on_event(void* userdata, SDL_Event* event) {
    auto* self = static_cast<SdlStream*>(userdata);
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 &&
        event->adevice.which == self->device_) {
      self->status_.raise_stream_error();
    }
    return 1;
  }

  EngineStatus& status_;
  CallbackContext context_;
  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  bool watching_ = false;
};

class SdlOutputDevice final : public OutputDevice {
 public:
  SdlOutputDevice() = default;
  SdlOutputDevice(const SdlOutputDevice&) = delete;
  SdlOutputDevice& operator=(const SdlOutputDevice&) = delete;

  // The device is dropped at the end of the audio output thread, which SDL did not create: SDL keeps per-thread
  // data (its error text among them) that only this call releases.
  ~SdlOutputDevice() override {
    if (opened_) SDL_TLSCleanup();
  }

  std::unique_ptr<OutputStream> open(OutputStage& stage, EngineStatus& status) override {
    opened_ = true;
    auto stream = std::make_unique<SdlStream>(stage, status);
    if (!stream->open()) return nullptr;
    return stream;
  }

 private:
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<OutputDevice> make_sdl_output_device() { return std::make_unique<SdlOutputDevice>(); }

}  // namespace hv::audio
