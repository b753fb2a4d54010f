#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"

namespace Vellgard {

// A video as a player knows it: its name and how long it runs.
struct VideoClip {
  std::string name;
  double length = 0;
};

// Plays a clip on the object it sits on and tells when the clip has reached its end. With
// playOnAwake the clip starts each time the player is enabled; disabling stops it.
class VideoPlayer : public engine::Behaviour {
 public:
  VideoClip clip;
  bool playOnAwake = true;
  bool isLooping = false;
  // Raised each time the clip reaches its end (every round when looping).
  engine::Event<VideoPlayer&> loopPointReached;

  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
  // Seconds into the clip.
  virtual double time() const = 0;

 protected:
  VideoPlayer() = default;
  // A copy plays the same clip the same way; who listens to the original is not copied.
  VideoPlayer(const VideoPlayer& other)
      : Behaviour(other), clip(other.clip), playOnAwake(other.playOnAwake), isLooping(other.isLooping) {}

  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { Stop(); }
};

}  // namespace Vellgard
