#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/network/data_packets/treasure_item_loot_result.h"
#include "game/network/root_master_server/treasure_chest_final_drop.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// What a treasure, a challenge, the daily reward or an offer gave. For the daily reward
// TreasureID is the winning wheel slot, 1 to 8.
class TreasureLootResultPacket final : public Tessel::Networking::Packet<TreasureLootResultPacket> {
 public:
  std::int32_t TreasureID = 0;
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;
  std::optional<Tessel::Networking::ListPacket<TreasureItemLootResult>> Items;

  // A coin card first when Coins is above 0, then one card per item in order; gems give none.
  std::vector<TreasureChestFinalDrop> GetFinalDrop() const;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(TreasureID, Coins, Gems, Tessel::Networking::Required(Items, "Items"));
  }
};

}  // namespace Vellgard
