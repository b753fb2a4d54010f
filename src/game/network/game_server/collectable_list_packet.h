#pragma once

#include <cstdint>
#include <vector>

#include "game/network/game_server/collectable_packet.h"
#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The collectables of one map sector, as the game server unveils them.
class CollectableListPacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t Sector_X = 0;
  std::int32_t Sector_Y = 0;
  std::vector<CollectablePacket> Items;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  // Appends the items read to those already there.
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
