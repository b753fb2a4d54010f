/*
 * Advances an animator by hand from the simulation and swaps clips inside one attack state. The
 * constructor wraps the animator's controller in an override, StartAnimation puts the chosen clip
 * into it, and StopAttack lowers the flag that StartAnimation raised. Without an underlying
 * controller the override stays null, and Restart and the clip swap do nothing.
 */
#include "game/player/animation_controller.h"

#include "base/slog/log.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/content_enums.h"
#include "game/game_settings/content_library.h"
#include "replication/runtime.h"

namespace Vellgard {

AnimationController::AnimationController(engine::Animator& animator, PlayerController* player,
                                         std::shared_ptr<engine::AnimationAssets> clips)
    : ATTACK1_HASH(engine::AnimatorController::StringToHash("Attack1")),
      DEATH_HASH(engine::AnimatorController::StringToHash("Death")),
      IsMovingHash(engine::AnimatorController::StringToHash("IsMoving")),
      animator_(animator),
      bipedController_(player),
      clips_(clips ? std::move(clips) : ContentClips()) {
  // Poses belong to simulation frames: only the step advances the animator.
  animator.SetUpdateMode(engine::Animator::UpdateMode::Manual);
  if (!animator.runtimeAnimatorController()) {
    Log::Error("Animator of " + animator.gameObject().name() + " has no controller");
    return;
  }
  // Each instance makes its own override, so a clip set for one player does not replace the clip
  // of another that uses the same controller.
  animatorOverrideController_ =
      std::make_shared<engine::AnimatorOverrideController>(animator.runtimeAnimatorController());
  animator.SetOverrideController(animatorOverrideController_);
}

std::shared_ptr<engine::AnimationAssets> AnimationController::ContentClips() {
  // Controllers created without their own clips share this one set; the static is initialised
  // once, even when first calls overlap.
  static const auto clips =
      std::make_shared<engine::AnimationAssets>((ContentLibrary::Folder() / "animations").string());
  return clips;
}

void AnimationController::Update() {
  if (!animator_) return;
  auto* runtime = replication::Runtime::Current();
  // Without a current runtime, a thirtieth of a second stands in for the network frame time.
  animator_->Update(runtime != nullptr ? runtime->FrameDeltaTime() : 1.0F / 30.0F);
}

void AnimationController::StopAttack() {
  if (animator_) animator_->SetBool(ATTACK1_HASH, false);
}

void AnimationController::SetMovement(bool isMoving) {
  // The animator parameter is a float despite its name, hence 1 or 0 instead of a bool.
  if (animator_) animator_->SetFloat(IsMovingHash, isMoving ? 1.0F : 0.0F);
}

void AnimationController::StartAnimation(std::int32_t animationID, bool mirrored) {
  if (!animator_) return;
  // Death has its own flag and returns before the lookups, so it needs no animation settings.
  if (animationID == static_cast<std::int32_t>(ANIMATION_ID::Death)) {
    animator_->SetBool(DEATH_HASH, true);
    return;
  }
  // Raised before the lookups, so an id without settings still triggers the attack, with whichever
  // clip the override holds at that time.
  animator_->SetBool(ATTACK1_HASH, true);
  auto registry = AnimationRegistry::Instance();
  if (!registry) return;
  auto settings = registry->GetAnimationSettings(animationID);
  if (!settings) return;
  // Loaded only for mirrored attacks. A failed load gives null, and the mirrored flag is passed on
  // all the same.
  const auto mirroredClip = mirrored ? Clip(settings->MirroredAnimation()) : nullptr;
  if (!animatorOverrideController_) return;
  animatorOverrideController_->Set(attack1AnimationName, Clip(settings->Animation()), mirroredClip, mirrored);
}

void AnimationController::Restart() {
  if (!animator_ || !animatorOverrideController_) return;
  // Installing the plain controller resets the state. The same override object then returns, with
  // the attack clip last set in it.
  animator_->SetController(animatorOverrideController_->runtimeAnimatorController());
  // Over the same controller the override keeps the state just reset.
  animator_->SetOverrideController(animatorOverrideController_);
}

// An empty name means no clip and is not logged. A load error is logged and becomes null, so it
// does not throw into the simulation step.
std::shared_ptr<const engine::AnimationClip> AnimationController::Clip(const std::string& name) const {
  if (name.empty()) return nullptr;
  try {
    return clips_->Clip(name);
  } catch (const std::exception& ex) {
    Log::Error("Animation clip " + name + " not loaded: " + ex.what());
    return nullptr;
  }
}

}  // namespace Vellgard
