#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/root_master_server/id_list_packet.h"
#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// A player's progress as the other tiers exchange it: user id, kills, funds, reward ids.
class PlayerProgressChangePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> UserID;
  std::int32_t Kills = 0;
  std::optional<FundsDbEntry> Funds;
  std::optional<IDListPacket> Rewards;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
