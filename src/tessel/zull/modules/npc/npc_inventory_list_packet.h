#pragma once

#include "tessel/networking/list_packet.h"
#include "tessel/zull/modules/npc/npc_inventory_db_entry.h"

namespace Tessel::MasterServer {

// An int32 count, then each record inline.
using NPCInventoryListPacket = Networking::ListPacket<NPCInventoryDbEntry>;

}  // namespace Tessel::MasterServer
