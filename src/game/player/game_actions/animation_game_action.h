/*
 * Input buffering reopens over the animation's closing frames: the last blocking frame is computed
 * on each call from the action's current end, so a moved end moves it too.
 */
#pragma once

#include "game/game_settings/content_enums.h"
#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// Plays the blueprint's animation and holds new blueprints back while it runs.
class AnimationGameAction final : public ActiveGameAction {
 public:
  // With an end frame of 150, blocking lasts through frame 120. A span shorter than 30 frames
  // gives a frame before its own start.
  static constexpr std::int32_t INPUT_BUFFER_ENABLED_FRAMES = 30;

  AnimationGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                      INPUT_ACTION inputAction, bool interruptible, bool isEndless,
                      const GameActionWithParams& description, PlayerController& controller);

  std::int32_t GetLastInputBufferBlockFrame() const { return EndFrame() - INPUT_BUFFER_ENABLED_FRAMES; }
  bool Mirrored() const { return mirrored_; }

  void OnStarted() override;
  void OnProcess(std::int32_t frame) override;
  void OnFinished() override;

 private:
  bool mirrored_;
};

}  // namespace Vellgard
