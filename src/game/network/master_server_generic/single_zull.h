#pragma once

#include <memory>

#include "game/network/master_server_generic/master_server_type.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/zull/zull_client.h"
#include "tessel/zull/zull_security.h"

namespace Vellgard {

// One tier's connection set: its socket and the package's facades on it.
class SingleZull {
 public:
  explicit SingleZull(MasterServerType type);

  // A new socket from the hub's factory, with new facades on it.
  void ResetConnection();

  std::shared_ptr<Tessel::Networking::IClientSocket> Connection;
  std::shared_ptr<Tessel::MasterServer::ZullClient> Client;
  std::shared_ptr<Tessel::MasterServer::ZullSecurity> Security;
  MasterServerType Type;
};

}  // namespace Vellgard
