#pragma once

#include <cstdint>
#include <optional>

#include "game/network/data_packets/treasure_item_loot_result.h"
#include "tessel/networking/packet.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

// One shop offer. The buy-offer request sends the whole record back.
class OfferDbEntry final : public Tessel::Networking::Packet<OfferDbEntry> {
 public:
  std::int32_t OfferType = 0;  // an OFFER_TYPE value
  std::int32_t CoinCost = 0;
  std::int32_t GemCost = 0;
  std::optional<TreasureItemLootResult> Item;
  Tessel::Utils::DateTime Expiration;
  bool Used = false;

  // Requires Item.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(OfferType, CoinCost, GemCost, Tessel::Networking::Required(Item, "Item"), Expiration, Used);
  }
};

}  // namespace Vellgard
