#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// Equipped item id per slot; 0 means the slot is empty. The wire order is not
// the order of the ITEM_TYPE values.
class InventoryDbEntry final : public Tessel::Networking::Packet<InventoryDbEntry> {
 public:
  std::int32_t Hair = 0;
  std::int32_t Beard = 0;
  std::int32_t Helmet = 0;
  std::int32_t Torso = 0;
  std::int32_t Shoulders = 0;
  std::int32_t MainWeapon = 0;
  std::int32_t OffHandWeapon = 0;
  std::int32_t Amulet = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Hair, Beard, Helmet, Torso, Shoulders, MainWeapon, OffHandWeapon, Amulet);
  }
};

}  // namespace Vellgard
