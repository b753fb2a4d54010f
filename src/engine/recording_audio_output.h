#pragma once

#include <string>
#include <vector>

#include "engine/audio_output.h"

namespace engine {

// A silent output that writes down what it was asked to play, for headless runs and tests.
class RecordingAudioOutput final : public AudioOutput {
 public:
  struct Played {
    int handle;
    std::string clip;
    float volume;
    float pan;
    float pitch;
    bool loop;
    bool stopped;
  };

  int Play(const std::string& clip, float volume, float pan, float pitch, bool loop) override;
  void Stop(int handle) override;
  void SetVolume(int handle, float volume) override;
  void SetPan(int handle, float pan) override;
  bool IsPlaying(int handle) const override;
  // Ends a sound as if it had played out.
  void Finish(int handle) { Stop(handle); }

  const std::vector<Played>& played() const { return played_; }
  // The record of a handle; null when unknown.
  const Played* Find(int handle) const;

 private:
  Played* Mutable(int handle);

  std::vector<Played> played_;
  int nextHandle_ = 1;
};

}  // namespace engine
