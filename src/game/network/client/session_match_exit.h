#pragma once

#include "game/services/i_match_exit.h"

namespace Vellgard {

// Leaving a match as the account does it: the session leaves the game (which disconnects the
// game server) and the menu music starts.
class SessionMatchExit final : public IMatchExit {
 public:
  void LeaveGame() override;
  void PlayMainMenuAudio() override;
};

}  // namespace Vellgard
