#pragma once

#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// One chat line of a lobby: Sender, Message, IsError.
class LobbyChatPacket final : public Networking::Packet<LobbyChatPacket> {
 public:
  std::string Sender;
  std::string Message;
  bool IsError = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Sender, Message, IsError);
  }
};

}  // namespace Tessel::MasterServer
