/*
 * Numbers the stages of a lobby, with failure below zero.
 */
#pragma once

#include <cstdint>

namespace Tessel::MasterServer {

enum class LobbyState : int32_t {
  FailedToStart = -1,
  Preparations = 0,
  StartingGameServer = 1,
  GameInProgress = 2,
  GameOver = 3,
};

}  // namespace Tessel::MasterServer
