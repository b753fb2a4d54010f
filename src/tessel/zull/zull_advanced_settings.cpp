/*
 * Supplies the defaults: each call of a socket factory makes a new socket object, while one
 * message factory is made here and shared through its pointer.
 */
#include "tessel/zull/zull_advanced_settings.h"

#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/message_factory.h"
#include "tessel/networking/server_socket_ws.h"

namespace Tessel::MasterServer {

ZullAdvancedSettings::ZullAdvancedSettings()
    : ClientSocketFactory([] { return std::make_shared<Networking::ClientSocketWs>(); }),
      ServerSocketFactory([] { return std::make_shared<Networking::ServerSocketWs>(); }),
      MessageFactory(std::make_shared<Networking::MessageFactory>()) {}

}  // namespace Tessel::MasterServer
