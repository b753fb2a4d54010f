/*
 * Records each handler in the client's own map as well as on the current connection, so that
 * ChangeConnection can set them all again on a new one.
 */
#include "tessel/zull/zull_base_client.h"

#include "tessel/networking/packet_handler.h"

namespace Tessel::MasterServer {

ZullBaseClient::ZullBaseClient(std::shared_ptr<Networking::IClientSocket> connection)
    : connection_(std::move(connection)) {}

void ZullBaseClient::SetHandler(std::shared_ptr<Networking::IPacketHandler> handler) {
  // Stored even when there is no connection yet; a later ChangeConnection then installs it. This
  // copy must precede the move below.
  _handlers[handler->OpCode()] = handler;
  if (connection_) connection_->SetHandler(std::move(handler));
}

void ZullBaseClient::SetHandler(int16_t opCode, Networking::IncommingMessageHandler handler) {
  SetHandler(std::make_shared<Networking::PacketHandler>(opCode, std::move(handler)));
}

void ZullBaseClient::ChangeConnection(std::shared_ptr<Networking::IClientSocket> socket) {
  connection_ = std::move(socket);
  if (!connection_) return;
  for (const auto& [opCode, handler] : _handlers) connection_->SetHandler(handler);
}

}  // namespace Tessel::MasterServer
