#pragma once

#include <cstdint>
#include <vector>

#include "game/network/game_server/collectable_packet.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// The collectables of one map sector, as the game server unveils them.
class CollectableListPacket final : public Tessel::Networking::Packet<CollectableListPacket> {
 public:
  std::int32_t Sector_X = 0;
  std::int32_t Sector_Y = 0;
  std::vector<CollectablePacket> Items;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Sector_X, Sector_Y, Items);
  }
};

}  // namespace Vellgard
