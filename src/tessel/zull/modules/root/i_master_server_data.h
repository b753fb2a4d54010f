/*
 * Interface to a loaded list of master server entries.
 */
#pragma once

#include <vector>

#include "tessel/zull/modules/root/master_server_db_entry.h"

namespace Tessel::MasterServer {

class IMasterServerData {
 public:
  virtual ~IMasterServerData() = default;
  // Callers can change the list through this reference.
  virtual std::vector<MasterServerDbEntry>& MasterServerList() = 0;
};

}  // namespace Tessel::MasterServer
