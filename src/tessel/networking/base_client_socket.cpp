/*
 * Forwards a client socket's sends to whichever peer is current. The op code forms build a message
 * and join the plain path, while requests take their own path with a callback. Both test for a
 * peer first.
 */
#include "tessel/networking/base_client_socket.h"

#include "tessel/logging/logs.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/message_helper.h"

namespace Tessel::Networking {

void BaseClientSocket::SendMessage(int16_t opCode, std::vector<uint8_t> data, DeliveryMethod method) {
  SendPlain(*MessageHelper::Create(opCode, std::move(data)), method);
}

void BaseClientSocket::SendMessage(int16_t opCode, std::string_view data, DeliveryMethod method) {
  SendPlain(*MessageHelper::Create(opCode, data), method);
}

void BaseClientSocket::SendMessage(int16_t opCode, int32_t data, DeliveryMethod method) {
  SendPlain(*MessageHelper::Create(opCode, data), method);
}

void BaseClientSocket::SendMessage(IMessage& message, DeliveryMethod method) { SendPlain(message, method); }

void BaseClientSocket::SendPlain(IMessage& message, DeliveryMethod method) {
  if (!peer_) {
    Tessel::Logs::Warn("A message was sent before the socket's first connect and was dropped. OpCode: " +
                       std::to_string(message.OpCode()));
    return;
  }
  peer_->SendMessage(message, method);
}

void BaseClientSocket::SendRequest(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs) {
  if (!peer_) {
    // Runs before SendRequest returns and with a null message, so a callback must look at the
    // status before it reads the reply.
    responseCallback(ResponseStatus::NotConnected, nullptr);
    return;
  }
  // Requests have no delivery parameter here and go out as Reliable.
  peer_->SendMessage(message, std::move(responseCallback), timeoutSecs, DeliveryMethod::Reliable);
}

}  // namespace Tessel::Networking
