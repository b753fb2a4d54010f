/*
 * Ties a user name to a peer id and lets an archive visit them in that order. Until filled in, the
 * name is empty and the id 0.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// Who presented a valid access token.
class UsernameAndPeerIdPacket final : public Networking::Packet<UsernameAndPeerIdPacket> {
 public:
  std::string Username;
  int32_t PeerId = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Username, PeerId);
  }
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
