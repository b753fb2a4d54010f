/*
 * Declares a stamina value that is worked on locally. Spending, setting and regenerating change
 * localValue_ and can pass it to the display, whereas GetValue reads the replicated state. The
 * blocking flag, set from outside or by TryRegenerateStamina, decides whether RegenerateStamina
 * may add anything.
 */
#pragma once

#include "engine/event.h"
#include "game/player/active_stat.h"
#include "game/player/i_player_active_stats.h"

namespace Vellgard {

// Stamina: predicted by the local player's own step, taken from the state for other players.
class StaminaStat final : public ActiveStat, public IStaminaStat {
 public:
  static constexpr std::int32_t DEFAULT_MAX_STAMINA = 100;
  static constexpr std::int32_t increasePerFrame = 2;
  // Counted in server frames: at 1 no frame is skipped, so 2 points a frame fill 0 to 100 in 50
  // frames.
  static constexpr std::int32_t increaseFrequency = 1;

  // Shared by all instances, so a listener gets the new value but not whose stamina it is.
  static inline engine::Event<std::int32_t> OnStaminaRegeneratedOnClientController;

  StaminaStat(PlayerActiveStats& allStats, IReplicationState& state)
      : ActiveStat(allStats, state, DEFAULT_MAX_STAMINA, DEFAULT_MAX_STAMINA) {}

  std::int32_t GetValue() const override { return CurrentState().ActiveStats().Stamina(); }
  void Replicate() override {}
  void Register() override;

  std::int32_t LocalValue() const override { return localValue_; }
  bool StaminaRegenBlocked() const override { return staminaRegenBlocked_; }
  void SetStaminaRegenBlocked(bool blocked) override { staminaRegenBlocked_ = blocked; }
  void TryRegenerateStamina(bool isFirstExecution, bool staminaRegenBlocked) override;
  void UseStamina(std::int32_t value) override;
  void SetStamina(std::int32_t value) override;
  // True when regeneration was allowed in this frame.
  bool RegenerateStamina();
  void RefreshUI();
  void ReplicateAndRefreshUI() {
    Replicate();
    RefreshUI();
  }

 private:
  bool staminaRegenBlocked_ = false;
};

}  // namespace Vellgard
