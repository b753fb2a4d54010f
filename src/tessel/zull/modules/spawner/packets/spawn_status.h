#pragma once

#include <cstdint>

namespace Tessel::MasterServer {

// Negative values: the request is being stopped or ended without a game.
enum class SpawnStatus : int32_t {
  Killed = -3,
  Aborted = -2,
  Aborting = -1,
  None = 0,
  InQueue = 1,
  StartingProcess = 2,
  WaitingForProcess = 3,
  ProcessRegistered = 4,
  Finalized = 5,
};

}  // namespace Tessel::MasterServer
