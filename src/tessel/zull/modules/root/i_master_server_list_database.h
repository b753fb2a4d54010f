/*
 * Interface for loading master server entries, for one zone or complete, as shared data.
 */
#pragma once

#include <cstdint>
#include <future>
#include <memory>

#include "tessel/zull/modules/root/i_master_server_data.h"

namespace Tessel::MasterServer {

// Every operation completes asynchronously.
class IMasterServerListDatabase {
 public:
  virtual ~IMasterServerListDatabase() = default;
  // The result can be taken from the future once; get() leaves it invalid.
  virtual std::future<std::shared_ptr<IMasterServerData>> GetMasterServerList(std::int32_t zone) = 0;
  virtual std::future<std::shared_ptr<IMasterServerData>> GetCompleteMasterServerList() = 0;
};

}  // namespace Tessel::MasterServer
