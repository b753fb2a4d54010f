#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// What a master server tells another of a peer's account.
class PeerAccountInfoPacket final : public Networking::Packet<PeerAccountInfoPacket> {
 public:
  int32_t PeerId = 0;
  std::string Username;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(PeerId, Username, Properties);
  }
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
