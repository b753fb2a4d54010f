/*
 * Runs a client connection over a web socket and hands incoming messages to handlers by op code.
 * Connect replaces the socket and peer and registers with the update runner; after that, Update
 * does the work, draining received frames into the peer and turning changes of the socket's state
 * into status events. The peer completes replies itself and passes other messages back to
 * HandleMessage. A peer is dropped before it is replaced, so its waiting requests are answered.
 */
#include "tessel/networking/client_socket_ws.h"

#include "base/slog/log.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/packet_handler.h"
#include "tessel/networking/peer_ws.h"
#include "tessel/networking/plugins/web_socket.h"
#include "tessel/networking/vx_update_runner.h"

namespace Tessel::Networking {

using Vellgard::Log;
using Vellgard::LogCategory;

ClientSocketWs::~ClientSocketWs() { DropPeer(); }

IClientSocket& ClientSocketWs::Connect(const std::string& ip, int32_t port, int32_t) { return Connect(ip, port); }

IClientSocket& ClientSocketWs::Connect(const std::string& ip, int32_t port) {
  ip_ = ip;
  port_ = port;
  if (socket_ && socket_->IsConnected()) socket_->Close();
  // Cleared so that Update sees the new socket's connection as a change, even if the old one was
  // connected.
  isConnected_ = false;
  SetStatus(ConnectionStatus::Connecting);
  DropPeer();

  socket_ = std::make_shared<WebSocket>("ws://" + ip + ":" + std::to_string(port) + "/w");
  peer_ = std::make_shared<PeerWs>(socket_);
  messageToken_ = peer_->MessageReceived().Add(
      [this](const std::shared_ptr<IIncommingMessage>& message) { HandleMessage(message); });
  SetPeer(peer_);

  BTimer::Instance();  // the tick, the main-thread actions and the flush run there
  auto& runner = VxUpdateRunner::Instance();
  // The socket must already be owned by a shared_ptr, or shared_from_this throws.
  runner.Add(shared_from_this());
  runner.StartTask(socket_->Connect());
  return *this;
}

void ClientSocketWs::DropPeer() {
  if (!peer_) return;
  // Cut first, so nothing more from the old peer reaches HandleMessage. The peer itself is kept;
  // dropping it again does nothing, as Dispose returns early.
  messageToken_.Reset();
  peer_->Dispose();  // waiting requests are answered NotConnected
}

void ClientSocketWs::Update() {
  if (!socket_) return;
  while (auto frame = socket_->Recv()) peer_->HandleDataReceived(std::move(*frame));
  // Read after the frames are drained, so replies that came in before a close reach their
  // callbacks before Disconnected is raised.
  bool connected = socket_->IsConnected();
  if (connected != isConnected_) {
    isConnected_ = connected;
    Log::Warn(std::string("Connection status change. Connected: ") + (connected ? "True" : "False"),
              LogCategory::MASTER_SERVER);
    SetStatus(connected ? ConnectionStatus::Connected : ConnectionStatus::Disconnected);
  }
}

void ClientSocketWs::SetStatus(ConnectionStatus status) {
  if (status == status_ || status == ConnectionStatus::None) return;
  status_ = status;
  if (status == ConnectionStatus::Connected) {
    // Started before any handler runs, so a failing handler cannot hold the queued frames.
    BTimer::Run(PeerWs::SendDelayedMessages(peer_));
  }
  statusChanged_.Invoke(status);
  if (status == ConnectionStatus::Connected) connected_.Invoke();
  if (status == ConnectionStatus::Disconnected) disconnected_.Invoke();
}

void ClientSocketWs::HandleMessage(const std::shared_ptr<IIncommingMessage>& message) {
  try {
    auto it = handlers_.find(message->OpCode());
    if (it != handlers_.end()) {
      auto handler = it->second;  // a handler may replace itself
      handler->Handle(message);
    } else if (message->IsExpectingResponse()) {
      Log::Error("Connection is missing a handler. OpCode: " + std::to_string(message->OpCode()),
                 LogCategory::MASTER_SERVER);
      message->Respond(ResponseStatus::Error);
    }
  } catch (const std::exception& e) {
    Log::Error("Failed to handle a message. OpCode: " + std::to_string(message->OpCode()) + ", e:" + e.what(),
               LogCategory::MASTER_SERVER);
    if (!message->IsExpectingResponse()) return;
    // Responding can fail as well; caught here so that the error does not escape into the peer's
    // receive path.
    try {
      message->Respond(ResponseStatus::Error);
    } catch (const std::exception& again) {
      Log::Error(again.what(), LogCategory::MASTER_SERVER);
    }
  }
}

void ClientSocketWs::WaitConnection(std::function<void(IClientSocket&)> callback, float timeoutSeconds) {
  if (isConnected_) {
    callback(*this);
    return;
  }
  struct Wait {
    bool connected = false;
    bool timedOut = false;
    engine::Subscription token;
    std::function<void(IClientSocket&)> callback;
  };
  // Shared by the connect handler and the timer; whichever comes first sets its flag and the other
  // then does nothing. The callback runs in both cases, so it must check for itself whether the
  // socket is connected. The weak reference keeps a pending wait from holding the socket alive,
  // and if the socket is gone the callback is not called.
  auto wait = std::make_shared<Wait>();
  wait->callback = std::move(callback);
  std::weak_ptr<ClientSocketWs> weak = weak_from_this();
  wait->token = connected_.Add([wait, weak] {
    auto self = weak.lock();
    if (!self) return;
    wait->token.Reset();
    wait->connected = true;
    if (!wait->timedOut) wait->callback(*self);
  });
  BTimer::AfterSeconds(timeoutSeconds, [wait, weak] {
    if (wait->connected) return;
    wait->timedOut = true;
    auto self = weak.lock();
    if (!self) return;
    wait->token.Reset();
    wait->callback(*self);
  });
}

engine::Subscription ClientSocketWs::AddConnectionListener(std::function<void()> action,
                                                            bool invokeInstantlyIfConnected) {
  auto subscription = connected_.Add(action);
  // The subscription stays as well, so the action runs now and again on each later connect.
  if (isConnected_ && invokeInstantlyIfConnected) action();
  return subscription;
}

void ClientSocketWs::RemoveConnectionListener(engine::Subscription& listener) { listener.Reset(); }

std::shared_ptr<IPacketHandler> ClientSocketWs::SetHandler(std::shared_ptr<IPacketHandler> handler) {
  // One handler per op code: a new one replaces the old.
  handlers_[handler->OpCode()] = handler;
  return handler;
}

std::shared_ptr<IPacketHandler> ClientSocketWs::SetHandler(int16_t opCode, IncommingMessageHandler handlerMethod) {
  return SetHandler(std::make_shared<PacketHandler>(opCode, std::move(handlerMethod)));
}

void ClientSocketWs::RemoveHandler(const std::shared_ptr<IPacketHandler>& handler) {
  auto it = handlers_.find(handler->OpCode());
  // Compared by identity, so removing a handler that was already replaced leaves its successor
  // registered.
  if (it != handlers_.end() && it->second == handler) handlers_.erase(it);
}

void ClientSocketWs::Reconnect() {
  Log::Warn("Reconnecting", LogCategory::MASTER_SERVER);
  Disconnect();
  // Connect moves the status straight to Connecting and swaps the socket before the next Update,
  // so a reconnect does not raise Disconnected.
  Connect(ip_, port_);
}

void ClientSocketWs::Disconnect() {
  // The status is not touched here; Update raises Disconnected once it finds the socket closed.
  if (socket_) socket_->Close();
  DropPeer();
}

}  // namespace Tessel::Networking
