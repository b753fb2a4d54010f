#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/match/arrow_follow.h"
#include "game/ui/match/client_xp.h"
#include "game/ui/match/desktop_controls.h"
#include "game/ui/match/dying_manager.h"
#include "game/ui/match/game_log_ui.h"
#include "game/ui/match/level_manager.h"
#include "game/ui/match/mini_leader_board_manager.h"
#include "game/ui/match/phone_input.h"
#include "game/ui/match/quest_helper.h"
#include "ui/canvas.h"

namespace Vellgard {

// The in-match interface built in code on one canvas laid out for a portrait phone
// (540 x 960): board and tracker at the top, kill log on the right, the controls at the
// bottom, the death screen over everything. Building it registers the service through
// which the match, the session and the account reach these panels.
struct MatchPanels {
  // Below the shared panels, above the world.
  static constexpr int kSortingOrder = 50;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<PhoneInput> phoneInput;
  engine::Ref<DesktopControls> desktopControls;
  engine::Ref<DyingManager> dyingManager;
  engine::Ref<GameLogUI> gameLog;
  engine::Ref<ClientXP> clientXP;
  engine::Ref<MiniLeaderBoardManager> leaderBoard;
  engine::Ref<QuestHelper> questHelper;
  engine::Ref<LevelManager> levelManager;

  static MatchPanels Build(engine::GameObject* parent = nullptr);
};

}  // namespace Vellgard
