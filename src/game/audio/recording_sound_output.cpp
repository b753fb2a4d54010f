/*
 * Logs each start under a rising handle; Stop and SetVolume edit the matching entry in place, so
 * it shows the latest volume, not the first.
 */
#include "game/audio/recording_sound_output.h"

namespace Vellgard {

int RecordingSoundOutput::Start(const std::string& clip, float volume, float pitch, bool loop) {
  sounds_.push_back({nextHandle_, clip, volume, pitch, loop, false});
  return nextHandle_++;
}

void RecordingSoundOutput::Stop(int handle) {
  for (Played& p : sounds_)
    if (p.handle == handle) p.stopped = true;
}

void RecordingSoundOutput::SetVolume(int handle, float volume) {
  for (Played& p : sounds_)
    if (p.handle == handle) p.volume = volume;
}

}  // namespace Vellgard
