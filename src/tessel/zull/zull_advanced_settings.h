#pragma once

#include <functional>
#include <memory>

#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/imessage_factory.h"
#include "tessel/networking/iserver_socket.h"

namespace Tessel::MasterServer {

// The hub's factories; the application may replace them before first use.
struct ZullAdvancedSettings {
  ZullAdvancedSettings();

  std::function<std::shared_ptr<Networking::IClientSocket>()> ClientSocketFactory;
  std::function<std::shared_ptr<Networking::IServerSocket>()> ServerSocketFactory;
  std::shared_ptr<Networking::IMessageFactory> MessageFactory;
};

}  // namespace Tessel::MasterServer
