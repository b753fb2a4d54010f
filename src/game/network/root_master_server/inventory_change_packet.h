#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// An item to equip in a slot, or to upgrade (off-hand items go as main weapons).
class InventoryChangePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t ItemType = 0;
  std::int32_t ItemID = 0;

  // Equipping names the item's own slot; an upgrade names an off-hand item as a main weapon,
  // because the catalogue keeps off-hand items among the main weapons.
  static InventoryChangePacket ForEquip(std::int32_t slotType, std::int32_t itemID);
  static InventoryChangePacket ForUpgrade(std::int32_t itemType, std::int32_t itemID);

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
