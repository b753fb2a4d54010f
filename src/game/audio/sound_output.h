#pragma once

#include <string>

namespace Vellgard {

// Where the audio sources' sounds go: the sound device, or a recorder in headless runs.
// A clip is the name of a sound file in content/sounds.
class ISoundOutput {
 public:
  virtual ~ISoundOutput() = default;
  // Returns a handle for Stop and SetVolume, or -1 when nothing plays.
  virtual int Start(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int handle) = 0;
  virtual void SetVolume(int handle, float volume) = 0;
};

}  // namespace Vellgard
