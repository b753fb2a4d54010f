/*
 * Switches a status effect on at the start and off at the end through the player's effect manager.
 * Both calls read the same effect id and pass this action itself, so the manager can tie the two
 * together. Without an id or a manager, neither does anything.
 */
#include "game/player/game_actions/status_effect_game_action.h"

#include "base/slog/log.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/i_status_effect_manager.h"
#include "game/player/player_controller.h"

namespace Vellgard {

void StatusEffectGameAction::OnStarted() {
  auto effectId = GameAction().GetIntParam(STATUS_EFFECT_INTPARAM_TYPES::EFFECT_ID);
  IStatusEffectManager* effects = Controller().StatusEffects();
  if (!effectId || effects == nullptr) return;
  switch (static_cast<STATUS_EFFECT_SUBTYPES>(GameAction().ActionSubtype())) {
    case STATUS_EFFECT_SUBTYPES::ENABLE:
      Log::Info("Enabling endless status effect");
      effects->EnableStatusEffect(*effectId, *this);
      break;
    case STATUS_EFFECT_SUBTYPES::WITH_START_N_END:
      // The description's relative frames are compared here, and an empty span such as 10 to 10 is
      // refused as well.
      if (GameAction().StartFrame() >= GameAction().EndFrame()) {
        Log::Error("Invalid start/end frame!");
        return;
      }
      effects->EnableStatusEffect(*effectId, *this);
      break;
  }
}

void StatusEffectGameAction::OnFinished() {
  auto effectId = GameAction().GetIntParam(STATUS_EFFECT_INTPARAM_TYPES::EFFECT_ID);
  IStatusEffectManager* effects = Controller().StatusEffects();
  if (!effectId || effects == nullptr) return;
  effects->DisableStatusEffect(*effectId, *this);
}

}  // namespace Vellgard
