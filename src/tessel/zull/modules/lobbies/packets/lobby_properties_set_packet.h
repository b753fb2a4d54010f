#pragma once

#include <cstdint>
#include <optional>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// New values for a lobby's properties: LobbyId, Properties.
class LobbyPropertiesSetPacket final : public Networking::Packet<LobbyPropertiesSetPacket> {
 public:
  int32_t LobbyId = 0;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(LobbyId, Properties);
  }
};

}  // namespace Tessel::MasterServer
