#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// One line of the ranking; the three item ids draw the player's head.
class PlayerDbSimplified final : public Tessel::Networking::Packet<PlayerDbSimplified> {
 public:
  std::optional<std::string> Name;
  std::int32_t Kills = 0;
  std::int32_t Hair = 0;
  std::int32_t Beard = 0;
  std::int32_t Helmet = 0;

  // Requires Name.
  template <class Archive>
  void Fields(Archive& ar) {
    ar(Name, Kills, Hair, Beard, Helmet);
  }
};

}  // namespace Vellgard
