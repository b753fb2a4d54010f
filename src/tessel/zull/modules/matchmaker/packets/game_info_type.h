/*
 * Kinds of listed game, stored as int32 with explicit numbers.
 */
#pragma once

#include <cstdint>

namespace Tessel::MasterServer {

enum class GameInfoType : int32_t { Unknown = 0, Room = 1, Lobby = 2 };

}  // namespace Tessel::MasterServer
