#pragma once

#include <memory>

#include "tessel/networking/imsg_dispatcher.h"
#include "tessel/networking/ipeer.h"

namespace Tessel::Networking {

// The send forms of a client socket, handed to its current peer. Before the first
// connect there is no peer: requests are answered NotConnected, plain sends are dropped.
class BaseClientSocket : public virtual IMsgDispatcher {
 public:
  std::shared_ptr<IPeer> Peer() const override { return peer_; }

  using IMsgDispatcher::SendMessage;
  void SendMessage(int16_t opCode, std::vector<uint8_t> data, DeliveryMethod method);
  void SendMessage(int16_t opCode, std::string_view data, DeliveryMethod method);
  void SendMessage(int16_t opCode, int32_t data, DeliveryMethod method);
  void SendMessage(IMessage& message, DeliveryMethod method);

 protected:
  void SetPeer(std::shared_ptr<IPeer> peer) { peer_ = std::move(peer); }
  void SendPlain(IMessage& message, DeliveryMethod method) override;
  void SendRequest(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs) override;

 private:
  std::shared_ptr<IPeer> peer_;
};

}  // namespace Tessel::Networking
