#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"

namespace Tessel::MasterServer {

// The record of one finished match.
class GameLogDbEntry : public Networking::SerializablePacket {
 public:
  Utils::DocumentId _id;
  std::int32_t Map = 0;
  std::int32_t SurviveTime = 0;
  std::int32_t Kills = 0;
  std::int32_t Runes = 0;
  std::int32_t Coins = 0;
  Utils::DocumentId PlayerID;
  Utils::DateTime When;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
