#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// Time counters kept by the server; carried, never read here.
class TimeSpentDbEntry final : public Tessel::Networking::Packet<TimeSpentDbEntry> {
 public:
  std::int32_t Total = 0;
  std::int32_t Shop = 0;
  std::int32_t MapValhalla = 0;
  std::int32_t Equipment = 0;
  std::int32_t Quests = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Total, Shop, MapValhalla, Equipment, Quests);
  }
};

}  // namespace Vellgard
