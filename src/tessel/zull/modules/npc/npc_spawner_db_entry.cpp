/*
 * Copies a spawner record and renders it as text.
 */
#include "tessel/zull/modules/npc/npc_spawner_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/zull/modules/npc/npc_text.h"

namespace Tessel::MasterServer {

// The optional texts are copied too, so changing the copy leaves this record alone.
NPCSpawnerDbEntry NPCSpawnerDbEntry::GetCopy() const { return *this; }

std::string NPCSpawnerDbEntry::ToString() const {
  // An absent name prints as nothing. Coordinates use the shortest text that reads back exactly,
  // so 1.5, 0 and 2 print as [1.5,0,2].
  return "NPCSpawnerDbEntry[SpawnerID=" + std::to_string(SpawnerID) +
         ",SpawnerType=" + std::to_string(SpawnerType) + ",NPCID = " + std::to_string(NPCID) +
         ",SpawnerName=" + SpawnerName.value_or("") + ",IsActive=" + NpcText::Bool(IsActive) +
         ",SpawnerConfig=" + SpawnerConfig.value_or("") + ",Scene=" + std::to_string(Scene) + ",Position=[" +
         NpcText::Number(PositionX) + "," + NpcText::Number(PositionY) + "," + NpcText::Number(PositionZ) +
         "],SpawnerConfig=" + NpcText::Shorten(SpawnerConfig) + "]";
}

}  // namespace Tessel::MasterServer
