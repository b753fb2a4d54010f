#pragma once

#include "game/ads/video_player.h"

namespace Vellgard {

// The desktop's video player: nothing is decoded or drawn, the clip runs for its length in
// game time and then reaches its end as a real one would.
class TimedVideoPlayer final : public VideoPlayer {
 public:
  void Play() override;
  void Stop() override;
  bool isPlaying() const override { return playing_; }
  double time() const override;

 protected:
  void Update() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  double stoppedAt_ = 0;
};

}  // namespace Vellgard
