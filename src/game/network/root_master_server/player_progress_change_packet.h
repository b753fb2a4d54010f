#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/root_master_server/id_list_packet.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// A player's progress as the other tiers exchange it: user id, kills, funds, reward ids.
class PlayerProgressChangePacket final : public Tessel::Networking::Packet<PlayerProgressChangePacket> {
 public:
  std::optional<std::string> UserID;
  std::int32_t Kills = 0;
  std::optional<FundsDbEntry> Funds;
  std::optional<IDListPacket> Rewards;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(UserID, Kills, Tessel::Networking::Required(Funds, "Funds"),
       Tessel::Networking::Required(Rewards, "Rewards"));
  }
};

}  // namespace Vellgard
