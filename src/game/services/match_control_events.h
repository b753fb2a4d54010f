#pragma once

#include "engine/event.h"
#include "engine/game_object.h"

namespace Vellgard {

// PlayerControllerClient's static events: the local player's controller took or lost
// control. The match raises them here; the audio starts and stops the map's music on them.
struct MatchControlEvents {
  static inline engine::Event<> OnClientControlGained;
  static inline engine::Event<> OnClientControlLost;
  // Raised with OnClientControlGained: the controlled player's root object (the camera
  // follows its render rig).
  static inline engine::Event<engine::GameObject&> OnClientPlayerControlGained;
};

}  // namespace Vellgard
