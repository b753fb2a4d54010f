#pragma once

#include "engine/event.h"

namespace Vellgard {

// The match raises the end of the local player's game here.
class ClientCallbackManager {
 public:
  static inline engine::Event<> OnGameEnded;
  static void GameEnded() { OnGameEnded.Invoke(); }
};

}  // namespace Vellgard
