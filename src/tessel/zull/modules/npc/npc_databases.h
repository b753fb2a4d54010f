#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "tessel/zull/modules/npc/npc_brain_list_packet.h"
#include "tessel/zull/modules/npc/npc_inventory_list_packet.h"
#include "tessel/zull/modules/npc/npc_list_packet.h"
#include "tessel/zull/modules/npc/npc_spawner_list_packet.h"

namespace Tessel::MasterServer {

// The rows of one NPC table.
template <typename Record>
class INPCTableData {
 public:
  virtual ~INPCTableData() = default;
  virtual std::vector<Record>& Items() = 0;
};

// One NPC table of the server tier; every operation completes asynchronously. RemoveKey is
// what RemoveItem takes: the record itself for characters, its int32 id for the others.
template <typename Record, typename RemoveKey = std::int32_t>
class INPCTableDatabase {
 public:
  using ListPacket = Networking::ListPacket<Record>;

  virtual ~INPCTableDatabase() = default;
  virtual std::future<std::shared_ptr<INPCTableData<Record>>> GetAllItems() = 0;
  virtual std::future<std::vector<Record>> AddItems(const ListPacket& items) = 0;
  virtual std::future<Record> AddItem(const Record& item) = 0;
  virtual std::future<void> UpdateItem(const Record& item) = 0;
  virtual std::future<void> UpdateItems(const ListPacket& items) = 0;
  virtual std::future<void> RemoveItem(const RemoveKey& key) = 0;
};

using INPCData = INPCTableData<NPCDbEntry>;
using INPCBrainData = INPCTableData<NPCBrainDbEntry>;
using INPCInventoryData = INPCTableData<NPCInventoryDbEntry>;
using INPCSpawnerData = INPCTableData<NPCSpawnerDbEntry>;

using INPCDatabase = INPCTableDatabase<NPCDbEntry, NPCDbEntry>;
using INPCBrainDatabase = INPCTableDatabase<NPCBrainDbEntry>;
using INPCInventoryDatabase = INPCTableDatabase<NPCInventoryDbEntry>;
using INPCSpawnerDatabase = INPCTableDatabase<NPCSpawnerDbEntry>;

}  // namespace Tessel::MasterServer
