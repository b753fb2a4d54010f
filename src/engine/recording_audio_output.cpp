/*
 * Keeps a list of the sounds it was asked to play and updates their records by handle, producing
 * no sound itself.
 */
#include "engine/recording_audio_output.h"

#include <algorithm>

namespace engine {

// Handles count up from 1 and are not reused; records stay in the list after a stop.
int RecordingAudioOutput::Play(const std::string& clip, float volume, float pan, float pitch, bool loop) {
  played_.push_back({nextHandle_, clip, volume, pan, pitch, loop, false});
  return nextHandle_++;
}

// The pointer is good only until the next Play, which may move the records.
RecordingAudioOutput::Played* RecordingAudioOutput::Mutable(int handle) {
  auto it = std::find_if(played_.begin(), played_.end(), [&](const Played& p) { return p.handle == handle; });
  return it != played_.end() ? &*it : nullptr;
}

const RecordingAudioOutput::Played* RecordingAudioOutput::Find(int handle) const {
  return const_cast<RecordingAudioOutput*>(this)->Mutable(handle);
}

void RecordingAudioOutput::Stop(int handle) {
  if (Played* p = Mutable(handle)) p->stopped = true;
}

// Overwrites the recorded volume, so the record shows the latest value; an unknown handle is
// ignored.
void RecordingAudioOutput::SetVolume(int handle, float volume) {
  if (Played* p = Mutable(handle)) p->volume = volume;
}

void RecordingAudioOutput::SetPan(int handle, float pan) {
  if (Played* p = Mutable(handle)) p->pan = pan;
}

// No time passes here: even a sound that does not loop plays until it is stopped.
bool RecordingAudioOutput::IsPlaying(int handle) const {
  const Played* p = Find(handle);
  return p != nullptr && !p->stopped;
}

}  // namespace engine
