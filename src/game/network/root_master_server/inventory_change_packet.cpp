/*
 * Builds the item packet for equip and upgrade requests; both factories fill the same two fields
 * and differ only in the type they send.
 */
#include "game/network/root_master_server/inventory_change_packet.h"

#include "game/game_settings/item_type.h"
#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

InventoryChangePacket InventoryChangePacket::ForEquip(std::int32_t slotType, std::int32_t itemID) {
  InventoryChangePacket packet;
  packet.ItemType = slotType;
  packet.ItemID = itemID;
  return packet;
}

// An off-hand item 7 goes out as MAIN_WEAPON with ItemID 7; other types pass through unchanged.
InventoryChangePacket InventoryChangePacket::ForUpgrade(std::int32_t itemType, std::int32_t itemID) {
  const bool offHand = itemType == static_cast<std::int32_t>(ITEM_TYPE::OFF_HAND_WEAPON);
  return ForEquip(offHand ? static_cast<std::int32_t>(ITEM_TYPE::MAIN_WEAPON) : itemType, itemID);
}

}  // namespace Vellgard
