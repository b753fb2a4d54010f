/*
 * Copies an inventory record and renders its four numbers as one line of text.
 */
#include "tessel/zull/modules/npc/npc_inventory_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/zull/modules/npc/npc_text.h"

namespace Tessel::MasterServer {

NPCInventoryDbEntry NPCInventoryDbEntry::GetCopy() const { return *this; }

// NPCComplete::ToString calls this for each of its items and puts the result on an indented line.
std::string NPCInventoryDbEntry::ToString() const {
  return "NPCInventoryDbEntry[InventoryID=" + std::to_string(InventoryID) +
         ",ItemID=" + std::to_string(ItemID) + ",SlotID = " + std::to_string(SlotID) +
         ",NPCID=" + std::to_string(NPCID) + "]";
}

}  // namespace Tessel::MasterServer
