#pragma once

#include "game/game_settings/content_enums.h"
#include "game/player/game_actions/active_game_action.h"

namespace engine {
class GameObject;
}

namespace Vellgard {

// A thrown or shot object every client draws: it flies in a straight line from the player's
// collider point along the heading the player had at the start.
class VisualEffectGameAction final : public ActiveGameAction {
 public:
  // Frames after the start at which the projectile shows.
  static constexpr std::int32_t REVEAL_DELAY_FRAMES = 5;

  VisualEffectGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                         INPUT_ACTION inputAction, bool interruptible, bool isEndless,
                         const GameActionWithParams& description, PlayerController& controller);

  void OnStarted() override;
  void OnProcess(std::int32_t frame) override;
  void OnFinished() override;

 private:
  engine::GameObject& CreateRenderObject(bool mine);
  void SetRenderVisible(bool visible);

  float speed_;
  float rollingSpeed_;
  float radius_;
  std::int32_t layerMask_;
  bool mirrored_;
  bool hasSphereStarted_ = false;
};

}  // namespace Vellgard
