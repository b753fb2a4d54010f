#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// Access to one room of a game server, handed out by the master. Travels as Token,
// RoomIp, RoomPort, RoomId, SceneID, TickRate, DejitterBufferDelay, Properties.
class RoomAccessPacket final : public Networking::Packet<RoomAccessPacket> {
 public:
  std::string RoomIp;
  int32_t RoomPort = 0;
  std::string Token;
  int32_t RoomId = 0;
  int32_t SceneID = -1;
  int32_t TickRate = 0;
  int32_t DejitterBufferDelay = 0;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Token, RoomIp, RoomPort, RoomId, SceneID, TickRate, DejitterBufferDelay, Properties);
  }
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
