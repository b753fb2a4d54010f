/*
 * Gives callers one place to obtain sockets, loggers, messages and reply callbacks. Most of it
 * forwards to the networking and logging helpers; SuccessCallback does more, as it adapts a raw
 * reply callback to a plain success-or-error one.
 */
#include "tessel/zull/zull_create.h"

#include "tessel/logging/log_manager.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/message_helper.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

using Networking::MessageHelper;

std::shared_ptr<Networking::IServerSocket> ZullCreate::ServerSocket() const {
  // The factory is fetched on each call, so a replacement applies to the sockets made after it.
  return Zull::Advanced().ServerSocketFactory();
}

Logging::VxLogger& ZullCreate::Logger(const std::string& name) const {
  return Logging::LogManager::GetLogger(name);
}

Networking::ResponseCallback ZullCreate::SuccessCallback(MasterServer::SuccessCallback callback,
                                                         std::string unknownErrorMsg) const {
  // The callback and the fallback text are moved into the closure, because a reply can arrive
  // after this method has returned.
  return [callback = std::move(callback), unknownErrorMsg = std::move(unknownErrorMsg)](
             Networking::ResponseStatus status, const std::shared_ptr<Networking::IIncommingMessage>& response) {
    if (status == Networking::ResponseStatus::Success) {
      callback(true, std::nullopt);
      return;
    }
    // Every status other than Success ends here, so the callback runs once per reply and gets an
    // error text on failure.
    callback(false, ReplyText(response, unknownErrorMsg));
  };
}

std::unique_ptr<Networking::IMessage> ZullCreate::Message(int16_t opCode) const {
  return MessageHelper::Create(opCode);
}
std::unique_ptr<Networking::IMessage> ZullCreate::Message(int16_t opCode, std::string_view text) const {
  return MessageHelper::Create(opCode, text);
}
std::unique_ptr<Networking::IMessage> ZullCreate::Message(int16_t opCode, int32_t value) const {
  return MessageHelper::Create(opCode, value);
}
std::unique_ptr<Networking::IMessage> ZullCreate::Message(int16_t opCode, std::vector<uint8_t> data) const {
  return MessageHelper::Create(opCode, std::move(data));
}
std::unique_ptr<Networking::IMessage> ZullCreate::Message(int16_t opCode,
                                                          const Networking::ISerializablePacket& packet) const {
  return MessageHelper::Create(opCode, packet);
}

}  // namespace Tessel::MasterServer
