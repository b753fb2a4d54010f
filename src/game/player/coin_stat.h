#pragma once

#include "game/player/active_stat.h"

namespace Vellgard {

// The coins a player picked up in this match; only its own client receives them.
class CoinStat final : public ActiveStat {
 public:
  static constexpr std::int32_t DEFAULT_MAX_COIN = 127;

  CoinStat(PlayerActiveStats& allStats, IReplicationState& state)
      : ActiveStat(allStats, state, 0, DEFAULT_MAX_COIN) {}

  std::int32_t GetValue() const override { return CurrentState().ActiveStats().Coins(); }
  void Replicate() override {}
  void OnValueChanged() override {
    localValue_ = GetValue();
    NameMissing();
  }
  void Register() override { Listen("ActiveStats.Coins", &ActiveStat::OnValueChanged); }
};

}  // namespace Vellgard
