/*
 * Joins a character with its items and prints both together.
 */
#include "tessel/zull/modules/npc/npc_complete.h"

namespace Tessel::MasterServer {

// The inventory starts present but empty, so items can be added without creating the vector first.
NPCComplete::NPCComplete(const NPCDbEntry& entry)
    : NPCDbEntry(entry), Inventory(std::vector<NPCInventoryDbEntry>()) {}

std::string NPCComplete::ToString() const {
  std::string inventory = "Inventory[";
  // Absence is tested before the vector is touched; both cases print as "Inventory[empty]".
  if (!Inventory || Inventory->empty()) {
    inventory += "empty]";
  } else {
    for (const NPCInventoryDbEntry& item : *Inventory) inventory += "\n  " + item.ToString();
    inventory += "\n]";
  }
  return "NPCComplete[NPCID=" + std::to_string(NPCID) + ",NPCName=" + NPCName.value_or("") +
         ",BodyType = " + std::to_string(BodyType) + ",BrainID=" + std::to_string(BrainID) +
         ",HP=" + std::to_string(HP) + "," + inventory + "]";
}

}  // namespace Tessel::MasterServer
