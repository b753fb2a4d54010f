/*
 * Hands out the output that was set, or a recorder living as long as the process, so callers of
 * Current need no null check.
 */
#include "engine/audio_output.h"

#include "engine/recording_audio_output.h"

namespace engine {
namespace {

AudioOutput*& CurrentOutput() {
  static AudioOutput* output = nullptr;
  return output;
}

}  // namespace

AudioOutput& AudioOutput::Current() {
  static RecordingAudioOutput recorder;
  AudioOutput* output = CurrentOutput();
  return output != nullptr ? *output : recorder;
}

// Only the pointer is kept, so an output must be replaced here before it is destroyed.
void AudioOutput::SetCurrent(AudioOutput* output) { CurrentOutput() = output; }

}  // namespace engine
