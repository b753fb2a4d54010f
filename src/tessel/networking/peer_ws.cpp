/*
 * Sends framed messages over the client's WebSocket, holding them in delayedMessages_ until the
 * flush task has run.
 */
#include "tessel/networking/peer_ws.h"

#include "tessel/networking/imessage.h"
#include "tessel/networking/plugins/web_socket.h"

namespace Tessel::Networking {

PeerWs::PeerWs(std::shared_ptr<WebSocket> socket) : socket_(std::move(socket)) {}

bool PeerWs::IsConnected() const { return socket_->IsConnected(); }

void PeerWs::SendMessage(IMessage& message, DeliveryMethod) {
  // Framed right away, so changing the message later does not alter a held frame.
  delayedMessages_.SendOrHold(message.ToBytes(),
                              [this](std::vector<uint8_t> frame) { socket_->Send(std::move(frame)); });
}

void PeerWs::Disconnect(const std::string&) { socket_->Close(); }

engine::Task PeerWs::SendDelayedMessages(std::weak_ptr<PeerWs> peer) {
  co_await engine::WaitSecondsRealtime{Delay};
  // The weak pointer lets the peer be destroyed during the wait; the flush is then skipped.
  if (auto live = peer.lock()) live->Flush();
}

void PeerWs::Flush() {
  delayedMessages_.Flush([this](std::vector<uint8_t> frame) { socket_->Send(std::move(frame)); });
}

}  // namespace Tessel::Networking
