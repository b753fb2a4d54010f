#pragma once

#include "tessel/networking/list_packet.h"
#include "tessel/zull/modules/npc/npc_brain_db_entry.h"

namespace Tessel::MasterServer {

// An int32 count, then each record inline.
using NPCBrainListPacket = Networking::ListPacket<NPCBrainDbEntry>;

}  // namespace Tessel::MasterServer
