#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One owned item, identified by (ItemType, ItemID), with its cards and upgrade level.
class UnlockedItemDbEntry final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t ItemType = 0;
  std::int32_t ItemID = 0;
  std::int32_t Count = 1;
  std::int32_t Level = 1;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
