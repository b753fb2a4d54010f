#include "tessel/networking/peer_ws_server.h"

#include "engine/console.h"
#include "tessel/networking/imessage.h"

namespace Tessel::Networking {

PeerWsServer::PeerWsServer(std::shared_ptr<WsService> session) : session_(std::move(session)) {}

void PeerWsServer::SendMessage(IMessage& message, DeliveryMethod) {
  std::vector<uint8_t> frame = message.ToBytes();
  {
    std::lock_guard<std::mutex> guard(delayedLock_);
    if (delayedMessages_) {
      delayedMessages_->push_back(std::move(frame));
      return;
    }
  }
  session_->SendData(std::move(frame));
}

void PeerWsServer::Disconnect(const std::string&) { session_->Disconnect(); }

engine::Task PeerWsServer::SendDelayedMessages(std::weak_ptr<PeerWsServer> peer, float) {
  co_await engine::WaitSecondsRealtime{0.2};
  if (auto live = peer.lock()) live->Flush();
}

void PeerWsServer::Flush() {
  std::lock_guard<std::mutex> guard(delayedLock_);
  if (!delayedMessages_) {
    engine::Console::Error("Delayed messages wre already sent");
    return;
  }
  auto frames = std::move(*delayedMessages_);
  delayedMessages_.reset();
  for (auto& frame : frames) session_->SendData(std::move(frame));
}

}  // namespace Tessel::Networking
