#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

// The running challenge. A QuestID of 0 or less means no challenge is active.
class ActiveQuestDbEntry final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t QuestID = 0;
  std::int32_t Progress = 0;
  Tessel::Utils::DateTime Expiration;
  bool Fulfilled = false;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
