/*
 * Picks a start hook from the description's hitbox type and later hands the resulting temporary
 * object back to the manager for disabling. The hooks are virtual and empty in the base class, so
 * a derived class decides what starts. An object exists at the end only if something set it in
 * between.
 */
#include "game/player/game_actions/hitbox_game_action.h"

#include "game/player/game_actions/game_action_enums.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/player/player_controller.h"

namespace Vellgard {

HitboxGameAction::HitboxGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                   std::int32_t endFrame, bool twoHandedWeapon, INPUT_ACTION inputAction,
                                   bool interruptible, bool isEndless, const GameActionWithParams& description,
                                   PlayerController& controller)
    : ActiveGameAction(clientStartedBlueprintFrame, startFrame, endFrame, interruptible, isEndless, description,
                       controller),
      offhandWeapon_(inputAction == INPUT_ACTION::SpecialAbility && !twoHandedWeapon) {}

// Grows by half the base radius per level above 1: a base of 0.5 stays 0.5 at level 1 and becomes
// 1.0 at level 3.
float HitboxGameAction::CalculateRadius(float baseRadius, std::int32_t level) {
  // The player's scale at that level.
  return baseRadius * (1.0F + 0.5F * static_cast<float>(level - 1));
}

void HitboxGameAction::OnStarted() {
  auto type = GameAction().GetIntParam(HITBOX_INTPARAM_TYPES::HITBOX_TYPE);
  if (!type) return;
  switch (static_cast<HITBOX_INTPARAM_VALUES>(*type)) {
    case HITBOX_INTPARAM_VALUES::WEAPON:
      OnWeaponHitboxStarted();
      break;
    case HITBOX_INTPARAM_VALUES::START_TRANSFORM:
      OnStartTransformHitboxStarted();
      break;
    case HITBOX_INTPARAM_VALUES::POISON_FIRE:
      OnPoisonFireHitboxStarted();
      break;
  }
}

void HitboxGameAction::OnProcess(std::int32_t) {}

void HitboxGameAction::OnFinished() {
  // The flag makes a second call harmless, so the same object is not queued twice.
  if (!temporaryObject_ || disabled_) return;
  if (ITemporaryObjectManager* manager = Controller().TemporaryObjectManager()) {
    manager->AddObjectToBeDisabled(temporaryObject_);
  }
  disabled_ = true;
}

}  // namespace Vellgard
