/*
 * Spends and restores stamina in localValue_ and shows the result on the display.
 * TryRegenerateStamina records whether regeneration is blocked and then runs RegenerateStamina,
 * which reads that flag. The replicated value is listened to just for players that are not
 * controlled or owned here, so it does not overwrite the local prediction.
 */
#include "game/player/stamina_stat.h"

#include <algorithm>

#include "game/player/i_status_effect_manager.h"
#include "game/player/player_active_stats.h"
#include "game/player/player_controller.h"

namespace Vellgard {

void StaminaStat::Register() {
  auto* controller = AllStats().Controller();
  if (controller != nullptr && !controller->ControlsOrOwns())
    Listen("ActiveStats.Stamina", &ActiveStat::OnValueChanged);
}

void StaminaStat::TryRegenerateStamina(bool isFirstExecution, bool staminaRegenBlocked) {
  auto* controller = AllStats().Controller();
  // The controller's current answer counts on the first execution; later ones take the caller's
  // value instead.
  staminaRegenBlocked_ = isFirstExecution ? (controller != nullptr && controller->AddingNewActionsBlocked())
                                          : staminaRegenBlocked;
  RegenerateStamina();
}

bool StaminaStat::RegenerateStamina() {
  auto* controller = AllStats().Controller();
  const bool drunk = controller != nullptr && controller->StatusEffects() != nullptr &&
                     controller->StatusEffects()->IsStatusEffectActive(STATUS_EFFECT_ID::Drunk);
  if (AllStats().ServerFrame() % increaseFrequency == 0 && !staminaRegenBlocked_ && !drunk) {
    // Full stamina still counts as allowed, but raises no event and leaves the display as it is.
    if (localValue_ == maxValue_) return true;
    if (localValue_ < maxValue_) {
      // From 99 of 100, adding 2 is capped at 100, and the event then carries 100.
      localValue_ = std::min(localValue_ + increasePerFrame, maxValue_);
      OnStaminaRegeneratedOnClientController.Invoke(localValue_);
    } else {
      localValue_ = maxValue_;
    }
    RefreshUI();
    return true;
  }
  RefreshUI();
  return false;
}

void StaminaStat::UseStamina(std::int32_t value) {
  localValue_ -= value;
  auto* controller = AllStats().Controller();
  if (controller != nullptr && controller->ControlsOrOwns()) RefreshUI();
}

void StaminaStat::SetStamina(std::int32_t value) {
  localValue_ = value;
  RefreshUI();
}

void StaminaStat::RefreshUI() {
  if (auto* ui = AllStats().UI()) ui->SetStamina(localValue_, AllStats().ServerFrame());
}

}  // namespace Vellgard
