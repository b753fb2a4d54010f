#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The in-match interface as the account resets it when the player leaves.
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
};

class NullMatchInterface final : public IMatchInterface {
 public:
  void ResetLeaderBoard() override {}
  void ResetLogUI() override {}
  void ResetQuestHelper() override {}
  void ClearStatusText() override {}
  void HideDeathScreen() override {}
};

using MatchInterface = ServiceSlot<IMatchInterface, NullMatchInterface>;

}  // namespace Vellgard
