#pragma once

#include "engine/event.h"

namespace Vellgard {

// PlayerControllerClient's static events: the local player's controller took or lost
// control. The match raises them here; the audio starts and stops the map's music on them.
struct MatchControlEvents {
  static inline engine::Event<> OnClientControlGained;
  static inline engine::Event<> OnClientControlLost;
};

}  // namespace Vellgard
