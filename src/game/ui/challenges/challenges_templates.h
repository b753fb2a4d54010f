#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/challenges/challenge_detail.h"
#include "game/ui/challenges/challenges_ui.h"

namespace Vellgard {

// The challenges screen and the challenge detail popup, built in code.
struct ChallengesTemplates {
  static engine::Ref<ChallengesUI> BuildScreen(engine::GameObject& canvas,
                                               std::shared_ptr<IRootConnection> connection);
  static engine::Ref<ChallengeDetail> BuildDetail(engine::GameObject& canvas);
};

}  // namespace Vellgard
