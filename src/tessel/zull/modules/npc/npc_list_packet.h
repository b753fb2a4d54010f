#pragma once

#include "tessel/networking/list_packet.h"
#include "tessel/zull/modules/npc/npc_db_entry.h"

namespace Tessel::MasterServer {

// An int32 count, then each record inline.
using NPCListPacket = Networking::ListPacket<NPCDbEntry>;

}  // namespace Tessel::MasterServer
