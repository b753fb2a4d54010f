/*
 * Funnels every SendMessage form into two virtual calls, SendPlain and SendRequest, which a
 * derived class supplies. Most shorter request forms forward to the one with a time-out, and each
 * request path checks its callback before SendRequest is entered. A message built here belongs to
 * the temporary that Create returns and is gone when the statement ends, so an implementation must
 * not keep a reference to it.
 */
#include "tessel/networking/imsg_dispatcher.h"

#include "engine/exception.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/serializable_packet.h"

namespace Tessel::Networking {

namespace {
// Rejects an empty callback at the call itself, before anything is sent. Otherwise the empty
// std::function would throw only when it is invoked for the reply or the time-out, far from the
// caller at fault.
ResponseCallback Required(ResponseCallback callback) {
  if (!callback) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: responseCallback");
  return callback;
}
}  // namespace

void IMsgDispatcher::SendMessage(int16_t opCode) { SendPlain(*MessageHelper::Create(opCode), DeliveryMethod::Reliable); }

void IMsgDispatcher::SendMessage(int16_t opCode, const ISerializablePacket& packet) {
  SendMessage(opCode, packet, DeliveryMethod::Reliable);
}

void IMsgDispatcher::SendMessage(int16_t opCode, const ISerializablePacket& packet, DeliveryMethod method) {
  SendPlain(*MessageHelper::Create(opCode, packet), method);
}

void IMsgDispatcher::SendMessage(int16_t opCode, const ISerializablePacket& packet,
                                 ResponseCallback responseCallback) {
  SendMessage(opCode, packet, std::move(responseCallback), DefaultTimeoutSecs);
}

// The packet is serialised here and travels as plain bytes, while the form without a callback
// hands the packet itself to Create.
void IMsgDispatcher::SendMessage(int16_t opCode, const ISerializablePacket& packet,
                                 ResponseCallback responseCallback, int32_t timeoutSecs) {
  SendRequest(*MessageHelper::Create(opCode, packet.ToBytes()), Required(std::move(responseCallback)), timeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, ResponseCallback responseCallback) {
  SendRequest(*MessageHelper::Create(opCode), Required(std::move(responseCallback)), DefaultTimeoutSecs);
}

// The bytes are taken by value and moved on, so a caller that passes an rvalue avoids a copy at
// this step.
void IMsgDispatcher::SendMessage(int16_t opCode, std::vector<uint8_t> data) {
  SendPlain(*MessageHelper::Create(opCode, std::move(data)), DeliveryMethod::Reliable);
}

void IMsgDispatcher::SendMessage(int16_t opCode, std::vector<uint8_t> data, ResponseCallback responseCallback) {
  SendMessage(opCode, std::move(data), std::move(responseCallback), DefaultTimeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, std::vector<uint8_t> data, ResponseCallback responseCallback,
                                 int32_t timeoutSecs) {
  SendRequest(*MessageHelper::Create(opCode, std::move(data)), Required(std::move(responseCallback)), timeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, std::string_view data) {
  SendPlain(*MessageHelper::Create(opCode, data), DeliveryMethod::Reliable);
}

void IMsgDispatcher::SendMessage(int16_t opCode, std::string_view data, ResponseCallback responseCallback) {
  SendMessage(opCode, data, std::move(responseCallback), DefaultTimeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, std::string_view data, ResponseCallback responseCallback,
                                 int32_t timeoutSecs) {
  SendRequest(*MessageHelper::Create(opCode, data), Required(std::move(responseCallback)), timeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, int32_t data) {
  SendPlain(*MessageHelper::Create(opCode, data), DeliveryMethod::Reliable);
}

// The integer before the callback is the body, not a time-out: SendMessage(7, 30, callback) sends
// 30 and waits the default 60 seconds.
void IMsgDispatcher::SendMessage(int16_t opCode, int32_t data, ResponseCallback responseCallback) {
  SendMessage(opCode, data, std::move(responseCallback), DefaultTimeoutSecs);
}

void IMsgDispatcher::SendMessage(int16_t opCode, int32_t data, ResponseCallback responseCallback,
                                 int32_t timeoutSecs) {
  SendRequest(*MessageHelper::Create(opCode, data), Required(std::move(responseCallback)), timeoutSecs);
}

// The caller's own message is passed on as non-const, so changes an implementation makes through
// the IMessage setters stay visible to the caller afterwards.
void IMsgDispatcher::SendMessage(IMessage& message) { SendPlain(message, DeliveryMethod::Reliable); }

void IMsgDispatcher::SendMessage(IMessage& message, ResponseCallback responseCallback) {
  SendRequest(message, Required(std::move(responseCallback)), DefaultTimeoutSecs);
}

// The time-out reaches SendRequest unchecked, zero and negative values included, so giving those a
// meaning is up to the implementation.
void IMsgDispatcher::SendMessage(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs) {
  SendRequest(message, Required(std::move(responseCallback)), timeoutSecs);
}

}  // namespace Tessel::Networking
