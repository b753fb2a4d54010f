#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "game/ui/match/controller_match_player.h"

namespace Vellgard {

// Hands the match's own events (PlayerControllerClient, PlayerControllerProxy, KillStat,
// StaminaStat) to the in-match interface as MatchPlayerEvents, with one shared player object
// per controller from its attach to its detach.
class MatchPlayerBridge : public engine::Behaviour {
 protected:
  // Listens from the moment it is made: the own player can attach in the frame the match
  // scene is built, before any Start.
  void Awake() override;

 private:
  std::shared_ptr<ControllerMatchPlayer> PlayerOf(PlayerController& controller);
  std::shared_ptr<ControllerMatchPlayer> Forget(const PlayerController& controller);

  std::vector<std::shared_ptr<ControllerMatchPlayer>> players_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Vellgard
