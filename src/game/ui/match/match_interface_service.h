#pragma once

#include <string>

#include "game/services/i_death_screen.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_touch_controls.h"

namespace Vellgard {

// What the match, the session and the account ask of the in-match interface, handed to
// whichever of its panels exist (nothing happens for a panel that does not).
class MatchInterfaceService final : public IMatchInterface, public IDeathScreen, public ITouchControls {
 public:
  // Registers one service for the three slots.
  static void Register();

  void ResetLeaderBoard() override;
  void ResetLogUI() override;
  void ResetQuestHelper() override;
  void ClearStatusText() override;
  void HideDeathScreen() override;
  void SetDeathSummary(const DeathSummaryPacket& summary) override;
  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) override;

  void ShowDeath(const DeathStats& stats) override;

  engine::Vector2 CurrentDirection() const override;
  void OnMoved() override;
  void WaitForStaminaRegen() override;
};

}  // namespace Vellgard
