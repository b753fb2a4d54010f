#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// An item to equip in a slot, or to upgrade (off-hand items go as main weapons).
class InventoryChangePacket final : public Tessel::Networking::Packet<InventoryChangePacket> {
 public:
  std::int32_t ItemType = 0;
  std::int32_t ItemID = 0;

  // Equipping names the item's own slot; an upgrade names an off-hand item as a main weapon,
  // because the catalogue keeps off-hand items among the main weapons.
  static InventoryChangePacket ForEquip(std::int32_t slotType, std::int32_t itemID);
  static InventoryChangePacket ForUpgrade(std::int32_t itemType, std::int32_t itemID);

  template <class Archive>
  void Fields(Archive& ar) {
    ar(ItemType, ItemID);
  }
};

}  // namespace Vellgard
