#pragma once

#include <optional>
#include <string>

#include "game/network/data_packets/active_quest_db_entry.h"
#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// A challenge's progress as the other tiers exchange it.
class QuestProgressChangePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> UserID;
  std::optional<ActiveQuestDbEntry> Quest;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
