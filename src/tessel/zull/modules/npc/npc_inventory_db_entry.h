#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// One item in a slot of a non-player character.
class NPCInventoryDbEntry final : public Networking::SerializablePacket {
 public:
  std::int32_t InventoryID = 0;
  std::int32_t ItemID = 0;
  std::int32_t SlotID = 0;
  std::int32_t NPCID = 0;

  NPCInventoryDbEntry GetCopy() const;
  std::string ToString() const;
  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
