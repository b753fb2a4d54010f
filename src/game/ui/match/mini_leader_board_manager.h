#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "engine/vector3.h"
#include "game/player/player_controller_client.h"
#include "game/ui/match/arrow_follow.h"
#include "game/ui/match/mini_leaderboard_entry.h"
#include "game/ui/panel_singleton.h"
#include "ui/label.h"

namespace Vellgard {

// The in-match board of the five players with most kills, with the local player's own row
// always in view, and up to three edge arrows toward the nearest other players while none
// of them is in the watched part of the screen. Also works out that part's world corners,
// which the remote players' visibility test reads.
class MiniLeaderBoardManager : public PanelSingleton<MiniLeaderBoardManager> {
 public:
  static constexpr int MAX_PLAYER_COUNT_SHOWN = 5;
  static constexpr float REFRESH_FREQUENCY = 1.0f;
  static constexpr int ARROW_MAX_COUNT = 3;
  static constexpr engine::Vector2 LEFT_DOWN_CORNER{0.1f, 0.1f};
  static constexpr engine::Vector2 RIGHT_UP_CORNER{0.9f, 0.9f};

  std::vector<engine::Ref<MiniLeaderboardEntry>> uiEntries;
  engine::Ref<ui::Label> titleText;
  // Copied for each arrow; the copies go under arrowParent (the scene's root when unset),
  // which showing and hiding the board leave alone.
  engine::Ref<ArrowFollow> arrowTemplate;
  engine::Ref<engine::GameObject> arrowParent;

  engine::Vector3 LeftDownCornerPos() const { return leftDownCornerPos; }
  engine::Vector3 RightUpCornerPos() const { return rightUpCornerPos; }

  void RefreshLeaderBoardTitle(std::int32_t playerCount);
  void ResetLeaderBoard();
  void Show(bool b) override;
  void HideArrows();
  std::vector<engine::Ref<PlayerController>> GetTopPlayers() const;
  void Refresh();

  bool IsShown() const { return isShown; }
  const std::vector<engine::Ref<ArrowFollow>>& Arrows() const { return arrows; }
  const std::vector<engine::Ref<PlayerController>>& Players() const { return players; }

 protected:
  void Initialize() override;
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void OnClientAttached(PlayerControllerClient& controller);
  void OnClientDetached();
  void RefreshArrowTargets();
  void RefreshArrows();

  engine::Vector3 leftDownCornerPos;
  engine::Vector3 rightUpCornerPos;
  engine::Ref<PlayerControllerClient> clientController;
  std::vector<engine::Ref<PlayerController>> players;
  bool isShown = false;
  float timer = 0;
  std::vector<engine::Ref<ArrowFollow>> arrows;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Vellgard
