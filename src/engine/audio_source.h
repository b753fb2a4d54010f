#pragma once

#include <string>

#include "engine/behaviour.h"

namespace engine {

// Plays sounds at its object. Spatial blend 0 is flat (volume and pan as set); 1 is fully
// spatial: the volume falls linearly from full at `minDistance` from the listener to silence
// at `maxDistance`, and the pan follows the side the source is on. Values between blend the
// two. The pitch is applied when a sound starts (the sound is resampled for it).
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Clamped to [0, 1]; reaches the sounds that play.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float spatialBlend() const { return spatialBlend_; }
  // Clamped to [0, 1].
  void SetSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);

  // Starts the clip from its beginning (stopping it first); nothing without a clip.
  void Play();
  void Stop();
  // Whether the clip started by Play still sounds.
  bool isPlaying() const;
  // Plays `clip` once over whatever plays, at volumeScale times the volume and the volume
  // and pan of this moment.
  void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

  // Volume and pan for the listener where it is now.
  float EffectiveVolume() const;
  float EffectivePan() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  int Start(const std::string& clip, float volumeScale, bool loop);
  void Refresh();

  std::string clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  int playing_ = -1;
  float sentVolume_ = -1;
  float sentPan_ = 0;
};

}  // namespace engine
