/*
 * Carries a room id, a password and optional properties. Fields lists the members for whatever
 * archive is passed in, in the order the binary methods use, so a new member belongs in both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// A client's request for access to a room.
class RoomAccessRequestPacket final : public Networking::Packet<RoomAccessRequestPacket> {
 public:
  int32_t RoomId = 0;
  std::string Password;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(RoomId, Password, Properties);
  }
};

}  // namespace Tessel::MasterServer
