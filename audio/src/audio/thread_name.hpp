#pragma once

namespace hv::audio {

// Thread names as the system shows them (ps, top, debuggers) hold at most 15 characters. The engine's two
// threads are "halvorsund-audio" and "halvorsund-theme", one character too long each: both drop the "u" of
// "sund", giving "halvorsnd-audio" and "halvorsnd-theme", so they stay whole, distinct and greppable.
inline constexpr const char* kAudioThreadName = "halvorsnd-audio";
inline constexpr const char* kThemeThreadName = "halvorsnd-theme";

// Names the calling thread; a name the system refuses is simply not set.
void name_this_thread(const char* name);

}  // namespace hv::audio
