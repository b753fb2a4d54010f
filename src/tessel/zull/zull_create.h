#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/logging/vx_logger.h"
#include "tessel/networking/delegates.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/iserver_socket.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/success_callback.h"

namespace Tessel::MasterServer {

// Factories of the hub.
class ZullCreate {
 public:
  // A new server socket from the hub's factory.
  std::shared_ptr<Networking::IServerSocket> ServerSocket() const;
  Logging::VxLogger& Logger(const std::string& name) const;

  // Success gives (true, none); anything else (false, the reply's text), or the given
  // text when the reply is missing or empty.
  Networking::ResponseCallback SuccessCallback(MasterServer::SuccessCallback callback,
                                               std::string unknownErrorMsg) const;

  std::unique_ptr<Networking::IMessage> Message(int16_t opCode) const;
  std::unique_ptr<Networking::IMessage> Message(int16_t opCode, std::string_view text) const;
  std::unique_ptr<Networking::IMessage> Message(int16_t opCode, int32_t value) const;
  std::unique_ptr<Networking::IMessage> Message(int16_t opCode, std::vector<uint8_t> data) const;
  std::unique_ptr<Networking::IMessage> Message(int16_t opCode, const Networking::ISerializablePacket& packet) const;
};

}  // namespace Tessel::MasterServer
