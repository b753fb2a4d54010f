#include "tessel/networking/peer_ws.h"

#include "tessel/networking/imessage.h"
#include "tessel/networking/plugins/web_socket.h"

namespace Tessel::Networking {

PeerWs::PeerWs(std::shared_ptr<WebSocket> socket) : socket_(std::move(socket)) {}

bool PeerWs::IsConnected() const { return socket_->IsConnected(); }

void PeerWs::SendMessage(IMessage& message, DeliveryMethod) {
  std::vector<uint8_t> frame = message.ToBytes();
  {
    std::lock_guard<std::mutex> guard(delayedLock_);
    if (delayedMessages_) {
      delayedMessages_->push_back(std::move(frame));
      return;
    }
  }
  socket_->Send(std::move(frame));
}

void PeerWs::Disconnect(const std::string&) { socket_->Close(); }

engine::Task PeerWs::SendDelayedMessages(std::weak_ptr<PeerWs> peer) {
  co_await engine::WaitSecondsRealtime{Delay};
  if (auto live = peer.lock()) live->Flush();
}

void PeerWs::Flush() {
  std::lock_guard<std::mutex> guard(delayedLock_);
  if (!delayedMessages_) return;
  auto frames = std::move(*delayedMessages_);
  delayedMessages_.reset();
  for (auto& frame : frames) socket_->Send(std::move(frame));
}

}  // namespace Tessel::Networking
