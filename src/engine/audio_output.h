#pragma once

#include <string>

namespace engine {

// Where audio sources' sounds go: the sound device, or a recorder in headless runs. A clip
// is the name of a sound file in content/sounds.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Volume in [0, 1]; pan from -1 (left) to 1 (right); pitch scales speed and frequency, so
  // a pitch of 2 plays in half the time. Returns a handle, or -1 when nothing plays.
  virtual int Play(const std::string& clip, float volume, float pan, float pitch, bool loop) = 0;
  virtual void Stop(int handle) = 0;
  virtual void SetVolume(int handle, float volume) = 0;
  virtual void SetPan(int handle, float pan) = 0;
  // False once the sound ended or was stopped; handles are never reused.
  virtual bool IsPlaying(int handle) const = 0;

  // The output sources play through: the sound device while one is open, else a recorder.
  static AudioOutput& Current();
  // Not owned; null puts the recorder back.
  static void SetCurrent(AudioOutput* output);
};

}  // namespace engine
