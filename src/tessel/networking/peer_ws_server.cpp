/*
 * Sends framed messages through an accepted session, with the same hold-then-flush scheme as the
 * client's peer.
 */
#include "tessel/networking/peer_ws_server.h"

#include "engine/console.h"
#include "tessel/networking/imessage.h"

namespace Tessel::Networking {

PeerWsServer::PeerWsServer(std::shared_ptr<WsService> session) : session_(std::move(session)) {}

void PeerWsServer::SendMessage(IMessage& message, DeliveryMethod) {
  delayedMessages_.SendOrHold(message.ToBytes(),
                              [this](std::vector<uint8_t> frame) { session_->SendData(std::move(frame)); });
}

void PeerWsServer::Disconnect(const std::string&) { session_->Disconnect(); }

engine::Task PeerWsServer::SendDelayedMessages(std::weak_ptr<PeerWsServer> peer, float) {
  co_await engine::WaitSecondsRealtime{0.2};
  // Locked only after the wait, so the pending task does not keep a dropped peer alive.
  if (auto live = peer.lock()) live->Flush();
}

void PeerWsServer::Flush() {
  // A false result means there was no flush left to do, which is logged here rather than ignored.
  if (!delayedMessages_.Flush([this](std::vector<uint8_t> frame) { session_->SendData(std::move(frame)); })) {
    engine::Console::Error("Delayed messages wre already sent");
  }
}

}  // namespace Tessel::Networking
