#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// A client's request for a new game-server process.
class ClientsSpawnRequestPacket final : public Networking::Packet<ClientsSpawnRequestPacket> {
 public:
  std::string Region;
  std::optional<Networking::StringDictionary> Options;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Region, Options);
  }
};

}  // namespace Tessel::MasterServer
