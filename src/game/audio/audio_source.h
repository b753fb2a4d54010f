#pragma once

#include <memory>
#include <string>

#include "game/audio/sound_output.h"

namespace Vellgard {

// One audio source: a clip it plays (looping or not), its volume and pitch, and one-shot
// sounds played over it. An empty clip name is no clip.
class AudioSource {
 public:
  explicit AudioSource(std::shared_ptr<ISoundOutput> output, bool loop = false)
      : output_(std::move(output)), loop_(loop) {}

  float volume() const { return volume_; }
  // Also changes the volume of the clip that is playing.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool isPlaying() const { return playing_ >= 0; }

  // Starts the clip from the beginning (nothing without a clip).
  void Play();
  void Stop();
  // The clip once at volume scale x the source's volume; nothing for an empty clip.
  void PlayOneShot(const std::string& clip, float volumeScale);

 private:
  std::shared_ptr<ISoundOutput> output_;
  bool loop_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  std::string clip_;
  int playing_ = -1;
};

}  // namespace Vellgard
