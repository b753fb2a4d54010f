/*
 * Turns a source's settings and its position relative to the active listener into a volume and a
 * pan for the current AudioOutput. Play keeps the handle it gets in playing_, and from then on
 * LateUpdate and the volume, blend and distance setters go through Refresh, which sends only
 * values that changed. One-shots keep no handle, so neither Stop nor later changes reach them.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_listener.h"
#include "engine/audio_output.h"

namespace engine {

// The handle is left out on purpose: the copy starts silent, and two sources never stop or adjust
// the same sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {}

AudioSource::~AudioSource() {
  // A source destroyed without being disabled (never awake) still silences its clip.
  Stop();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
  // NaN needs its own case because std::clamp would pass it through.
  spatialBlend_ = std::isnan(blend) ? 0.0f : std::clamp(blend, 0.0f, 1.0f);
  Refresh();
}

void AudioSource::SetMinDistance(float distance) {
  minDistance_ = std::max(0.0f, distance);
  // Keeps maxDistance_ from falling below minDistance_: a near distance of 600 lifts a far
  // distance of 500 to 600.
  maxDistance_ = std::max(maxDistance_, minDistance_);
  Refresh();
}

void AudioSource::SetMaxDistance(float distance) {
  maxDistance_ = std::max(distance, minDistance_);
  Refresh();
}

float AudioSource::EffectiveVolume() const {
  const AudioListener* listener = AudioListener::Active();
  if (spatialBlend_ == 0 || listener == nullptr) return volume_;
  const Vector3 d = transform().position() - listener->transform().position();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  float attenuation = 1;
  // Testing the far limit first keeps the divisor below positive, even when both distances are
  // equal. With limits 1 and 5, a source 3 away gets (5 - 3) / (5 - 1) = 0.5; at volume 1 and
  // blend 0.5 the result is 0.75.
  if (distance >= maxDistance_) {
    attenuation = 0;
  } else if (distance > minDistance_) {
    attenuation = (maxDistance_ - distance) / (maxDistance_ - minDistance_);
  }
  return volume_ * (1 - spatialBlend_ + spatialBlend_ * attenuation);
}

// Dividing by the larger of distance and near distance softens the pan close by: with minDistance_
// 1, a source 0.5 to the right gives 0.5, one 3 to the right gives 1. The tiny floor prevents 0 /
// 0 when both positions coincide.
float AudioSource::EffectivePan() const {
  const AudioListener* listener = AudioListener::Active();
  if (spatialBlend_ == 0 || listener == nullptr) return 0;
  const Vector3 d = transform().position() - listener->transform().position();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // Full to one side once the source is as far sideways as the near distance or more.
  const float side = std::clamp(d.x / std::max(distance, std::max(minDistance_, 1e-6f)), -1.0f, 1.0f);
  return spatialBlend_ * side;
}

int AudioSource::Start(const std::string& clip, float volumeScale, bool loop) {
  const float v = std::clamp(EffectiveVolume() * volumeScale, 0.0f, 1.0f);
  return AudioOutput::Current().Play(clip, v, EffectivePan(), pitch_, loop);
}

void AudioSource::Play() {
  if (playing_ >= 0) {
    AudioOutput::Current().Stop(playing_);
    playing_ = -1;
  }
  if (clip_.empty()) return;
  playing_ = Start(clip_, 1, loop_);
  // Records what Start has just sent, so the next Refresh stays quiet unless something moved or
  // changed.
  sentVolume_ = EffectiveVolume();
  sentPan_ = EffectivePan();
}

void AudioSource::Stop() {
  if (playing_ >= 0) AudioOutput::Current().Stop(playing_);
  playing_ = -1;
}

bool AudioSource::isPlaying() const { return playing_ >= 0 && AudioOutput::Current().IsPlaying(playing_); }

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (!clip.empty()) Start(clip, volumeScale, false);
}

void AudioSource::Refresh() {
  if (playing_ < 0) return;
  AudioOutput& out = AudioOutput::Current();
  // A sound that ended by itself gives up its handle here, which makes later calls return at once.
  if (!out.IsPlaying(playing_)) {
    playing_ = -1;
    return;
  }
  const float v = EffectiveVolume();
  const float pan = EffectivePan();
  if (v != sentVolume_) out.SetVolume(playing_, v);
  if (pan != sentPan_) out.SetPan(playing_, pan);
  sentVolume_ = v;
  sentPan_ = pan;
}

void AudioSource::LateUpdate() { Refresh(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
