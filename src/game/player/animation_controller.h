#pragma once

#include <memory>

#include "engine/animation_assets.h"
#include "engine/animator.h"
#include "engine/ref.h"
#include "game/player/i_animation_controller.h"

namespace Vellgard {

class PlayerController;

// A player's animator, advanced by exactly one network frame per simulated frame; attacks
// play through one state whose clip is swapped per animation.
class AnimationController final : public IAnimationController {
 public:
  static constexpr const char* attack1AnimationName = "BasicAttack";
  // The player's state machine in the content's animation controllers.
  static constexpr const char* kPlayerController = "Player";

  // `clips` finds the clips the animation settings name; the content folder's unless given.
  AnimationController(engine::Animator& animator, PlayerController* player,
                      std::shared_ptr<engine::AnimationAssets> clips = nullptr);

  void Update() override;
  void StopAttack() override;
  void SetMovement(bool isMoving) override;
  void StartAnimation(std::int32_t animationID, bool mirrored) override;
  void Restart() override;

  const int ATTACK1_HASH;
  const int DEATH_HASH;
  const int IsMovingHash;

  engine::Animator* Animator() const { return animator_.Get(); }
  PlayerController* BipedController() const { return bipedController_; }
  const std::shared_ptr<engine::AnimatorOverrideController>& OverrideController() const {
    return animatorOverrideController_;
  }

  // The clips of the content folder, read on first use.
  static std::shared_ptr<engine::AnimationAssets> ContentClips();

 private:
  std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) const;

  engine::Ref<engine::Animator> animator_;
  std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController_;
  PlayerController* bipedController_;
  std::shared_ptr<engine::AnimationAssets> clips_;
};

}  // namespace Vellgard
