#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One item granted by a treasure, a reward or an offer. The id comes before the
// category here, the reverse of UnlockedItemDbEntry.
class TreasureItemLootResult final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t ItemID = 0;
  std::int32_t ItemCategory = 0;
  std::int32_t ItemCount = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
