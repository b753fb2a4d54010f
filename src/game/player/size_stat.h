#pragma once

#include "game/player/active_stat.h"

namespace Vellgard {

// The experience that makes a player grow: its level, goals and the display's arc.
class SizeStat final : public ActiveStat {
 public:
  static constexpr std::int32_t MAX_SIZE = 128;
  static constexpr std::int32_t MAX_LEVEL = 9;

  SizeStat(PlayerActiveStats& allStats, IReplicationState& state) : ActiveStat(allStats, state, 0, 0) {}

  std::int32_t GetValue() const override { return CurrentState().ActiveStats().Size(); }
  void Replicate() override {}
  void OnValueChanged() override;
  void Register() override { Listen("ActiveStats.Size", &ActiveStat::OnValueChanged); }

  // The size a level ends at: 2 x level squared.
  static std::int32_t GetGoalForLevel(std::int32_t level) { return 2 * level * level; }
  // The smallest level L >= 1 with size < 2 x L squared.
  static std::int32_t LevelForSize(std::int32_t size);
  std::int32_t GetCurrentLevel() const { return LevelForSize(localValue_); }
  // The experience arc's fill, 0 to 1.
  float XPRatio() const;

  std::int32_t CurrentLevel() const { return currentLevel_; }
  std::int32_t CurrentXPGoal() const { return currentXPGoal_; }
  std::int32_t PreviousXPGoal() const { return previousXPGoal_; }

 private:
  std::int32_t currentLevel_ = 1;
  std::int32_t currentXPGoal_ = 0;
  std::int32_t previousXPGoal_ = 0;
};

}  // namespace Vellgard
