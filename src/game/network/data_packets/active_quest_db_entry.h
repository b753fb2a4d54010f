#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

// The running challenge. A QuestID of 0 or less means no challenge is active.
class ActiveQuestDbEntry final : public Tessel::Networking::Packet<ActiveQuestDbEntry> {
 public:
  std::int32_t QuestID = 0;
  std::int32_t Progress = 0;
  Tessel::Utils::DateTime Expiration;
  bool Fulfilled = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(QuestID, Progress, Expiration, Fulfilled);
  }
};

}  // namespace Vellgard
