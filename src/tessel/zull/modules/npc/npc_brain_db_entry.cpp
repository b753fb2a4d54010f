/*
 * Copies a brain record and renders it as text. The code and the config are cut to their first ten
 * characters, so a long script does not fill the log, and absent ones show as "/empty/".
 */
#include "tessel/zull/modules/npc/npc_brain_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"
#include "tessel/zull/modules/npc/npc_text.h"

namespace Tessel::MasterServer {

NPCBrainDbEntry NPCBrainDbEntry::GetCopy() const { return *this; }

std::string NPCBrainDbEntry::ToString() const {
  return "NPCBrainDbEntry[BrainID=" + std::to_string(BrainID) + ",BrainType=" + std::to_string(BrainType) +
         ",BrainCode=" + NpcText::Shorten(BrainCode) + ",BrainConfig =" + NpcText::Shorten(BrainConfig) + "]";
}

}  // namespace Tessel::MasterServer
