#pragma once

#include <string>
#include <vector>

#include "game/audio/sound_output.h"

namespace Vellgard {

// A silent output that writes down what it was asked to play: for headless runs and tests.
class RecordingSoundOutput final : public ISoundOutput {
 public:
  struct Played {
    int handle;
    std::string clip;
    float volume;
    float pitch;
    bool loop;
    bool stopped;
  };

  int Start(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int handle) override;
  void SetVolume(int handle, float volume) override;

  const std::vector<Played>& Sounds() const { return sounds_; }
  void Clear() { sounds_.clear(); }

 private:
  std::vector<Played> sounds_;
  int nextHandle_ = 1;
};

}  // namespace Vellgard
