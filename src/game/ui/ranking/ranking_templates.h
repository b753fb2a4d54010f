#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/ranking/ranking.h"

namespace Vellgard {

// The ranking screen, built in code: the list of the best players and, at the foot, the
// player's own row with the bar toward the next title.
struct RankingTemplates {
  static constexpr float kRowHeight = 104;
  static constexpr int kShownRows = 10;

  static engine::Ref<Ranking> Build(engine::GameObject& canvas, std::shared_ptr<IRootConnection> connection);
};

}  // namespace Vellgard
