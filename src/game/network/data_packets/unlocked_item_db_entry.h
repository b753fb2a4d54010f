#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// One owned item, identified by (ItemType, ItemID), with its cards and upgrade level.
class UnlockedItemDbEntry final : public Tessel::Networking::Packet<UnlockedItemDbEntry> {
 public:
  std::int32_t ItemType = 0;
  std::int32_t ItemID = 0;
  std::int32_t Count = 1;
  std::int32_t Level = 1;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(ItemType, ItemID, Count, Level);
  }
};

}  // namespace Vellgard
