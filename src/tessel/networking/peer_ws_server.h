#pragma once

#include <memory>

#include "engine/task.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/delayed_frames.h"
#include "tessel/networking/ws_service.h"

namespace Tessel::Networking {

// The server-side peer of one accepted session. Like the client's peer, it holds frames
// back until its flush, 0.2 s of real time after it was announced.
class PeerWsServer final : public BasePeer {
 public:
  explicit PeerWsServer(std::shared_ptr<WsService> session);

  bool IsConnected() const override { return isConnected_; }
  using BasePeer::SendMessage;
  void SendMessage(IMessage& message, DeliveryMethod deliveryMethod) override;
  void Disconnect(const std::string& reason) override;

  // The flush task; the delay argument is not used (always 0.2 s).
  static engine::Task SendDelayedMessages(std::weak_ptr<PeerWsServer> peer, float delay);

  const std::shared_ptr<WsService>& Session() const { return session_; }
  void SetConnected(bool connected) { isConnected_ = connected; }

 private:
  void Flush();

  std::shared_ptr<WsService> session_;
  bool isConnected_ = true;
  DelayedFrames delayedMessages_;
};

}  // namespace Tessel::Networking
