#pragma once

#include "game/services/i_match_player.h"

namespace Vellgard {

// The local player's controller (PlayerControllerClient) as the touch controls drive it:
// a button press becomes the next command's button flag.
class ILocalPlayer : public IMatchPlayer {
 public:
  virtual void OnLeftButtonClicked() = 0;
  virtual void OnRightButtonClicked() = 0;
};

}  // namespace Vellgard
