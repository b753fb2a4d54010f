#pragma once

#include <optional>

#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/modules/npc/npc_brain_list_packet.h"
#include "tessel/zull/modules/npc/npc_inventory_list_packet.h"
#include "tessel/zull/modules/npc/npc_list_packet.h"
#include "tessel/zull/modules/npc/npc_spawner_list_packet.h"

namespace Tessel::MasterServer {

// Every NPC table at once: characters, brains, inventories and spawners, each inline.
class CompleteNPCListPacket final : public Networking::SerializablePacket {
 public:
  std::optional<NPCListPacket> NPCs;
  std::optional<NPCBrainListPacket> Brains;
  std::optional<NPCInventoryListPacket> Inventory;
  std::optional<NPCSpawnerListPacket> Spawners;

  // Requires all four lists.
  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
