#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// What leaving a match needs of the session and the audio.
class IMatchExit {
 public:
  virtual ~IMatchExit() = default;
  // ClientRequestsMasterServer.LeaveGame.
  virtual void LeaveGame() = 0;
  // AudioManager.PlayMainMenuAudio.
  virtual void PlayMainMenuAudio() = 0;
};

class NullMatchExit final : public IMatchExit {
 public:
  void LeaveGame() override {}
  void PlayMainMenuAudio() override {}
};

using MatchExit = ServiceSlot<IMatchExit, NullMatchExit>;

}  // namespace Vellgard
