#pragma once

#include <string>

#include "engine/event.h"
#include "game/player/active_stat.h"

namespace Vellgard {

// The kills of a player; the local player announces each new count.
class KillStat final : public ActiveStat {
 public:
  static constexpr std::int32_t DEFAULT_MAX_KILL = 127;

  static inline engine::Event<std::int32_t> OnClientKillUpdated;

  KillStat(PlayerActiveStats& allStats, IReplicationState& state)
      : ActiveStat(allStats, state, 0, DEFAULT_MAX_KILL) {}

  std::int32_t GetValue() const override { return CurrentState().ActiveStats().Kills(); }
  void Replicate() override {}
  void OnValueChanged() override;
  void Register() override { Listen("ActiveStats.Kills", &ActiveStat::OnValueChanged); }

  // The toast for the n-th kill (n > 0).
  static std::string Announcement(std::int32_t n);
};

}  // namespace Vellgard
