/*
 * Writes and reads four NPC lists as nested records, one after another. Both methods must keep the
 * same order, because the reads pass no name by which a list could be matched.
 */
#include "tessel/zull/modules/npc/complete_npc_list_packet.h"

#include "tessel/utils/record_fields.h"

namespace Tessel::MasterServer {

namespace Fields = Utils::RecordFields;

void CompleteNPCListPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  Fields::WriteNested(writer, NPCs, "NPCs");
  Fields::WriteNested(writer, Brains, "Brains");
  Fields::WriteNested(writer, Inventory, "Inventory");
  Fields::WriteNested(writer, Spawners, "Spawners");
}

void CompleteNPCListPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  // Each list is replaced as soon as it is read, so a read that throws midway leaves the earlier
  // ones changed.
  NPCs = Fields::ReadNested<NPCListPacket>(reader);
  Brains = Fields::ReadNested<NPCBrainListPacket>(reader);
  Inventory = Fields::ReadNested<NPCInventoryListPacket>(reader);
  Spawners = Fields::ReadNested<NPCSpawnerListPacket>(reader);
}

}  // namespace Tessel::MasterServer
