/*
 * Joins seven service interfaces in one class that has no fields, so a single object can fill all
 * their slots at once. Callers reach it through those slots, from Register until Unregister, and
 * need not know the panels behind them.
 */
#pragma once

#include <string>

#include "game/services/i_client_screens.h"
#include "game/services/i_collectable_progress.h"
#include "game/services/i_local_player_screens.h"
#include "game/services/i_match_countdown.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_top_five_board.h"
#include "game/services/i_watched_area.h"

namespace Vellgard {

// What the match, the session and the account ask of the in-match interface, handed to
// whichever of its panels exist (nothing happens for a panel that does not).
class MatchInterfaceService final : public IMatchInterface,
                                    public ILocalPlayerScreens,
                                    public ITopFiveBoard,
                                    public IMatchCountdown,
                                    public ICollectableProgress,
                                    public IWatchedArea,
                                    public IClientScreens {
 public:
  // Registers one service for all its slots.
  static void Register();
  // Empties the same seven slots; static, as the slots and not the caller hold the object.
  static void Unregister();

  void ResetLeaderBoard() override;
  // Also hides the log and stops its countdown until the own player is attached again.
  void ResetLogUI() override;
  void ResetQuestHelper() override;
  void ClearStatusText() override;
  void HideDeathScreen() override;
  void SetDeathSummary(const DeathSummaryPacket& summary) override;
  // Only GameLogType::Death produces a line.
  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) override;

  engine::Vector2 CurrentDirection() const override;
  void OnMoved() override;
  void WaitForStaminaRegen() override;
  // The stats are read during the call, so they must be final by then.
  void ShowDeath(Stats& finalStats) override;
  void ChangeOrthographicSize(float size) override;
  void ShowNetworkError() override;

  bool InventoryExists() const override;
  bool DeathScreenVisible() const override;
  void HideNetworkError() override;

  void RefreshLeaderBoardTitle(std::int32_t playerCount) override;
  // Meant for 0 to 599 seconds, as the text has a fixed 0 before the minutes.
  void UpdateTime(std::int32_t seconds) override;
  void OnRuntimeCollectibleCollected(CollectableCollisionResult kind) override;
  engine::Vector3 LeftDownCornerPos() const override;
  engine::Vector3 RightUpCornerPos() const override;
};

}  // namespace Vellgard
