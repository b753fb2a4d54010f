#pragma once

#include <cstdint>
#include <optional>

#include "game/network/data_packets/player_db_simplified.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// The player's own place in the kill ranking and the best players, best first.
class RankingPacket final : public Tessel::Networking::Packet<RankingPacket> {
 public:
  std::int32_t CurrentPlayerOrder = 0;
  std::optional<Tessel::Networking::ListPacket<PlayerDbSimplified>> TopPlayers;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(CurrentPlayerOrder, Tessel::Networking::Required(TopPlayers, "TopPlayers"));
  }
};

}  // namespace Vellgard
