#pragma once

#include <cstdint>
#include <memory>

#include "engine/event.h"
#include "game/services/i_local_player.h"

namespace Vellgard {

// The match's static events that carry their player, as the in-match interface listens to
// them (PlayerControllerClient, PlayerControllerProxy, StaminaStat, KillStat). The match
// raises these beside MatchControlEvents, with the same object for a player's attach and
// detach.
struct MatchPlayerEvents {
  static inline engine::Event<std::shared_ptr<ILocalPlayer>> OnClientAttached;
  static inline engine::Event<> OnClientDetached;
  static inline engine::Event<std::shared_ptr<ILocalPlayer>> OnClientControlGained;
  static inline engine::Event<> OnClientControlLost;
  static inline engine::Event<std::shared_ptr<IMatchPlayer>> OnProxyAttached;
  static inline engine::Event<std::shared_ptr<IMatchPlayer>> OnProxyDetached;
  // The local player's stamina after a regeneration step.
  static inline engine::Event<std::int32_t> OnStaminaRegeneratedOnClientController;
  // The local player's kills in this match.
  static inline engine::Event<std::int32_t> OnClientKillUpdated;
};

}  // namespace Vellgard
