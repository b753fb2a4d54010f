#pragma once

#include <memory>

#include "engine/task.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/delayed_frames.h"

namespace Tessel::Networking {

class WebSocket;

// The client's peer on a WebSocket connection. Frames sent before the flush (0.2 s of real
// time after the client socket sees the connection open) wait in a queue and then go out
// in order, ahead of anything sent later.
class PeerWs final : public BasePeer {
 public:
  static constexpr float Delay = 0.2f;

  explicit PeerWs(std::shared_ptr<WebSocket> socket);

  bool IsConnected() const override;
  using BasePeer::SendMessage;
  void SendMessage(IMessage& message, DeliveryMethod deliveryMethod) override;
  void Disconnect(const std::string& reason) override;

  // The flush, as a task for the dispatcher; a second run finds nothing to do.
  static engine::Task SendDelayedMessages(std::weak_ptr<PeerWs> peer);

 private:
  void Flush();

  std::shared_ptr<WebSocket> socket_;
  DelayedFrames delayedMessages_;
};

}  // namespace Tessel::Networking
