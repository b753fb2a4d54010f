#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "tessel/networking/delegates.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/ipacket_handler.h"

namespace Tessel::MasterServer {

// Base of the package's API clients: a connection and the handlers this client set on it.
class ZullBaseClient {
 public:
  explicit ZullBaseClient(std::shared_ptr<Networking::IClientSocket> connection);
  virtual ~ZullBaseClient() = default;
  ZullBaseClient(const ZullBaseClient&) = delete;
  ZullBaseClient& operator=(const ZullBaseClient&) = delete;

  const std::shared_ptr<Networking::IClientSocket>& Connection() const { return connection_; }

  // Replaces a handler of the same op code, here and on the connection.
  void SetHandler(std::shared_ptr<Networking::IPacketHandler> handler);
  void SetHandler(int16_t opCode, Networking::IncommingMessageHandler handler);
  // Moves to another connection and sets every stored handler on it; the previous
  // connection keeps them too.
  void ChangeConnection(std::shared_ptr<Networking::IClientSocket> socket);

 protected:
  std::shared_ptr<Networking::IClientSocket> connection_;
  std::unordered_map<int16_t, std::shared_ptr<Networking::IPacketHandler>> _handlers;
};

}  // namespace Tessel::MasterServer
