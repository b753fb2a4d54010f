#pragma once

#include <vector>

#include "tessel/networking/base_peer.h"
#include "tessel/networking/imessage.h"

namespace Tessel::Networking::Testing {

// A peer whose transport is a list of written frames and a connected switch.
class FakeTransportPeer final : public BasePeer {
 public:
  bool IsConnected() const override { return connected; }
  using BasePeer::SendMessage;
  void SendMessage(IMessage& message, DeliveryMethod) override { frames.push_back(message.ToBytes()); }
  void Disconnect(const std::string&) override { connected = false; }

  bool connected = true;
  std::vector<std::vector<uint8_t>> frames;
};

}  // namespace Tessel::Networking::Testing
