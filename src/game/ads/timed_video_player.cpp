/*
 * Derives the clip position from game time and a start moment, with negative lengths counted as
 * zero.
 */
#include "game/ads/timed_video_player.h"

#include <algorithm>

#include "engine/time.h"

namespace Vellgard {

void TimedVideoPlayer::Play() {
  if (playing_) return;
  playing_ = true;
  startedAt_ = engine::Time::timeAsDouble();
}

void TimedVideoPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  stoppedAt_ = time();
}

double TimedVideoPlayer::time() const {
  if (!playing_) return stoppedAt_;
  return std::min(engine::Time::timeAsDouble() - startedAt_, std::max(clip.length, 0.0));
}

void TimedVideoPlayer::Update() {
  if (!playing_) return;
  const double length = std::max(clip.length, 0.0);
  if (engine::Time::timeAsDouble() - startedAt_ < length) return;
  if (isLooping) {
    // Moving by the length keeps the overshoot: a 15-second round started at 100 and noticed at
    // 115.2 restarts at 115.
    startedAt_ += length;
  } else {
    playing_ = false;
    stoppedAt_ = length;
  }
  loopPointReached.Invoke(*this);
}

}  // namespace Vellgard
