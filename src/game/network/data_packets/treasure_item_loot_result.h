#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// One item granted by a treasure, a reward or an offer. The id comes before the
// category here, the reverse of UnlockedItemDbEntry.
class TreasureItemLootResult final : public Tessel::Networking::Packet<TreasureItemLootResult> {
 public:
  std::int32_t ItemID = 0;
  std::int32_t ItemCategory = 0;
  std::int32_t ItemCount = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(ItemID, ItemCategory, ItemCount);
  }
};

}  // namespace Vellgard
