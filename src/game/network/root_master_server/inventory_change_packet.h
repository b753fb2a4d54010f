#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// An item to equip in a slot, or to upgrade (off-hand items go as main weapons).
class InventoryChangePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t ItemType = 0;
  std::int32_t ItemID = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
