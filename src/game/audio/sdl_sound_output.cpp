/*
 * Passes each start to the SDL audio object and returns its handle.
 */
#include "game/audio/sdl_sound_output.h"

namespace Vellgard {

int SdlSoundOutput::Start(const std::string& clip, float volume, float pitch, bool loop) {
  return audio_.Play(clip, volume, 0.0f, pitch, loop);
}

}  // namespace Vellgard
