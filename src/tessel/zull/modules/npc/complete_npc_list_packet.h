#pragma once

#include <optional>

#include "tessel/networking/packet.h"
#include "tessel/zull/modules/npc/npc_brain_list_packet.h"
#include "tessel/zull/modules/npc/npc_inventory_list_packet.h"
#include "tessel/zull/modules/npc/npc_list_packet.h"
#include "tessel/zull/modules/npc/npc_spawner_list_packet.h"

namespace Tessel::MasterServer {

// Every NPC table at once: characters, brains, inventories and spawners, each inline.
class CompleteNPCListPacket final : public Networking::Packet<CompleteNPCListPacket> {
 public:
  std::optional<NPCListPacket> NPCs;
  std::optional<NPCBrainListPacket> Brains;
  std::optional<NPCInventoryListPacket> Inventory;
  std::optional<NPCSpawnerListPacket> Spawners;

  // Requires all four lists.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(Networking::Required(NPCs, "NPCs"), Networking::Required(Brains, "Brains"),
       Networking::Required(Inventory, "Inventory"), Networking::Required(Spawners, "Spawners"));
  }
};

}  // namespace Tessel::MasterServer
