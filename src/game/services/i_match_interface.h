#pragma once

#include <string>

#include "game/network/game_server/game_log_type.h"
#include "game/services/service_slot.h"

namespace Vellgard {

class DeathSummaryPacket;

// The in-match interface: what the game server's commands show on it, and what the account
// resets when the player leaves.
class IMatchInterface {
 public:
  virtual ~IMatchInterface() = default;
  // MiniLeaderBoardManager.ResetLeaderBoard.
  virtual void ResetLeaderBoard() = 0;
  // GameLogUI.ResetLogUI.
  virtual void ResetLogUI() = 0;
  // QuestHelper.ResetQuestHelper.
  virtual void ResetQuestHelper() = 0;
  // LevelManager.ClearStatusText.
  virtual void ClearStatusText() = 0;
  // DyingManager.Hide.
  virtual void HideDeathScreen() = 0;
  // DyingManager.SetDeathSummary.
  virtual void SetDeathSummary(const DeathSummaryPacket& summary) = 0;
  // GameLogUI.AddLog: a death shows as pl1 " killed " pl2; an arrival shows nothing.
  virtual void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) = 0;
};

class NullMatchInterface final : public IMatchInterface {
 public:
  void ResetLeaderBoard() override {}
  void ResetLogUI() override {}
  void ResetQuestHelper() override {}
  void ClearStatusText() override {}
  void HideDeathScreen() override {}
  void SetDeathSummary(const DeathSummaryPacket&) override {}
  void AddLog(const std::string&, const std::string&, GameLogType) override {}
};

using MatchInterface = ServiceSlot<IMatchInterface, NullMatchInterface>;

}  // namespace Vellgard
