/*
 * Copies a character record and renders it as one line of text, with an absent name shown as
 * empty.
 */
#include "tessel/zull/modules/npc/npc_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/zull/modules/npc/npc_text.h"

namespace Tessel::MasterServer {

// Returns the base type by value, so a copy taken from an NPCComplete has no inventory.
NPCDbEntry NPCDbEntry::GetCopy() const { return *this; }

std::string NPCDbEntry::ToString() const {
  return "NPCDbEntry[NPCID=" + std::to_string(NPCID) + ",NPCName=" + NPCName.value_or("") +
         ",BodyType = " + std::to_string(BodyType) + ",BrainID=" + std::to_string(BrainID) +
         ",HP=" + std::to_string(HP) + "]";
}

}  // namespace Tessel::MasterServer
