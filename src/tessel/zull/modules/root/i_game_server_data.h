/*
 * Interface to a loaded list of game server records.
 */
#pragma once

#include <vector>

#include "tessel/zull/modules/root/game_server_db_entry.h"

namespace Tessel::MasterServer {

class IGameServerData {
 public:
  virtual ~IGameServerData() = default;
  // Callers can change the list through this reference.
  virtual std::vector<GameServerDbEntry>& GameServerList() = 0;
};

}  // namespace Tessel::MasterServer
