#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// Time counters kept by the server; carried, never read here.
class TimeSpentDbEntry final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t Total = 0;
  std::int32_t Shop = 0;
  std::int32_t MapValhalla = 0;
  std::int32_t Equipment = 0;
  std::int32_t Quests = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
