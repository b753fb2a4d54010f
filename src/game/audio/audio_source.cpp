/*
 * Keeps one handle for the current clip, so Play stops the old sound before starting another.
 * One-shots keep no handle: later volume changes and Stop do not reach them.
 */
#include "game/audio/audio_source.h"

namespace Vellgard {

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (playing_ >= 0) output_->SetVolume(playing_, volume_);
}

void AudioSource::Play() {
  Stop();
  if (clip_.empty()) return;
  playing_ = output_->Start(clip_, volume_, pitch_, loop_);
}

void AudioSource::Stop() {
  if (playing_ < 0) return;
  output_->Stop(playing_);
  playing_ = -1;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (clip.empty()) return;
  output_->Start(clip, volumeScale * volume_, pitch_, false);
}

}  // namespace Vellgard
