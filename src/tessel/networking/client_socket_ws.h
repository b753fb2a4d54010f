#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "tessel/networking/base_client_socket.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/iupdatable.h"

namespace Tessel::Networking {

class PeerWs;
class WebSocket;

// The client's connection to one master server over WebSocket on the path "/w". Reused
// for every reconnection: each Connect makes a new wrapper and a new peer. Its status
// and events follow what the main thread sees in Update. Made with std::make_shared.
class ClientSocketWs final : public BaseClientSocket,
                             public IClientSocket,
                             public IUpdatable,
                             public std::enable_shared_from_this<ClientSocketWs> {
 public:
  ClientSocketWs() = default;
  ~ClientSocketWs() override;

  ConnectionStatus Status() const override { return status_; }
  bool IsConnected() const override { return isConnected_; }
  bool IsConnecting() const override { return status_ == ConnectionStatus::Connecting; }
  const std::string& ConnectionIp() const override { return ip_; }
  int32_t ConnectionPort() const override { return port_; }

  engine::Event<>& Connected() override { return connected_; }
  engine::Event<>& Disconnected() override { return disconnected_; }
  engine::Event<ConnectionStatus>& StatusChanged() override { return statusChanged_; }

  IClientSocket& Connect(const std::string& ip, int32_t port, int32_t timeoutMillis) override;
  IClientSocket& Connect(const std::string& ip, int32_t port) override;
  void WaitConnection(std::function<void(IClientSocket&)> callback, float timeoutSeconds) override;
  void WaitConnection(std::function<void(IClientSocket&)> callback) override { WaitConnection(std::move(callback), 10); }
  engine::Subscription AddConnectionListener(std::function<void()> action, bool invokeInstantlyIfConnected) override;
  void RemoveConnectionListener(engine::Subscription& listener) override;
  std::shared_ptr<IPacketHandler> SetHandler(std::shared_ptr<IPacketHandler> handler) override;
  std::shared_ptr<IPacketHandler> SetHandler(int16_t opCode, IncommingMessageHandler handlerMethod) override;
  void RemoveHandler(const std::shared_ptr<IPacketHandler>& handler) override;
  void Reconnect() override;
  void Disconnect() override;

  // Once a frame: hands every received frame to the peer, then follows the connected flag.
  void Update() override;

  // The wrapper of the last connect (null before the first).
  const std::shared_ptr<WebSocket>& Socket() const { return socket_; }

  using BaseClientSocket::SendMessage;

 private:
  void HandleMessage(const std::shared_ptr<IIncommingMessage>& message);
  void SetStatus(ConnectionStatus status);
  void DropPeer();

  std::shared_ptr<WebSocket> socket_;
  std::shared_ptr<PeerWs> peer_;
  engine::Subscription messageToken_;
  ConnectionStatus status_ = ConnectionStatus::Disconnected;
  std::unordered_map<int16_t, std::shared_ptr<IPacketHandler>> handlers_;
  engine::Event<> connected_;
  engine::Event<> disconnected_;
  engine::Event<ConnectionStatus> statusChanged_;
  bool isConnected_ = false;
  std::string ip_;
  int32_t port_ = 0;
};

}  // namespace Tessel::Networking
