#pragma once

#include "game/game_settings/content_enums.h"
#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// A hit circle of a blueprint. Hits are the game server's; on a client the kinds start nothing.
class HitboxGameAction : public ActiveGameAction {
 public:
  HitboxGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                   bool twoHandedWeapon, INPUT_ACTION inputAction, bool interruptible, bool isEndless,
                   const GameActionWithParams& description, PlayerController& controller);

  // The base radius grown with the player's level.
  static float CalculateRadius(float baseRadius, std::int32_t level);

  bool OffhandWeapon() const { return offhandWeapon_; }
  bool Disabled() const { return disabled_; }

  void OnStarted() override;
  void OnProcess(std::int32_t frame) override;
  void OnFinished() override;

 protected:
  virtual void OnWeaponHitboxStarted() {}
  virtual void OnStartTransformHitboxStarted() {}
  virtual void OnPoisonFireHitboxStarted() {}

  bool offhandWeapon_;
  bool disabled_ = false;
};

}  // namespace Vellgard
