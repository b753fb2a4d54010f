#pragma once

#include "game/player/active_stat.h"

namespace Vellgard {

// Hit points and their maximum; reaching 0 kills the player.
class HPStat final : public ActiveStat {
 public:
  static constexpr std::int32_t DEFAULT_MAX_HP = 30;

  HPStat(PlayerActiveStats& allStats, IReplicationState& state) : ActiveStat(allStats, state, 1, 0) {}

  std::int32_t GetValue() const override { return CurrentState().ActiveStats().HP(); }
  // Shows the HP bar.
  void Replicate() override;
  void OnValueChanged() override;
  void Register() override;
  void OnMaxValueChanged() { SetMaxValue(CurrentState().ActiveStats().MaxHP()); }
  void SetHP(std::int32_t hp) { localValue_ = hp; }
};

}  // namespace Vellgard
