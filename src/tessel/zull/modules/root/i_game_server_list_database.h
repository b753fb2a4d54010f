/*
 * Interface for loading game server records, for one zone or complete, as shared data.
 */
#pragma once

#include <cstdint>
#include <future>
#include <memory>

#include "tessel/zull/modules/root/i_game_server_data.h"

namespace Tessel::MasterServer {

// Every operation completes asynchronously.
class IGameServerListDatabase {
 public:
  virtual ~IGameServerListDatabase() = default;
  // The result can be taken from the future once; get() leaves it invalid.
  virtual std::future<std::shared_ptr<IGameServerData>> GetGameServerList(std::int32_t zone) = 0;
  virtual std::future<std::shared_ptr<IGameServerData>> GetCompleteGameServerList() = 0;
};

}  // namespace Tessel::MasterServer
