#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// One item in a slot of a non-player character.
class NPCInventoryDbEntry final : public Networking::Packet<NPCInventoryDbEntry> {
 public:
  std::int32_t InventoryID = 0;
  std::int32_t ItemID = 0;
  std::int32_t SlotID = 0;
  std::int32_t NPCID = 0;

  NPCInventoryDbEntry GetCopy() const;
  std::string ToString() const;
  template <class Archive>
  void Fields(Archive& ar) {
    ar(InventoryID, ItemID, SlotID, NPCID);
  }
};

}  // namespace Tessel::MasterServer
