#pragma once

#include <optional>
#include <string>

#include "game/network/data_packets/active_quest_db_entry.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// A challenge's progress as the other tiers exchange it.
class QuestProgressChangePacket final : public Tessel::Networking::Packet<QuestProgressChangePacket> {
 public:
  std::optional<std::string> UserID;
  std::optional<ActiveQuestDbEntry> Quest;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(UserID, Tessel::Networking::Required(Quest, "Quest"));
  }
};

}  // namespace Vellgard
