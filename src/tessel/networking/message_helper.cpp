/*
 * Forwards message creation and parsing to one shared factory, after turning text, integers and
 * packets into body bytes. The factory is a MessageFactory until SetFactory replaces it, and a
 * replacement affects every later call.
 */
#include "tessel/networking/message_helper.h"

#include "engine/exception.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_factory.h"

namespace Tessel::Networking {

namespace {

// A function-local static, so the default factory is made on first use and does not depend on the
// initialization order of other globals.
std::shared_ptr<IMessageFactory>& FactorySlot() {
  static std::shared_ptr<IMessageFactory> factory = std::make_shared<MessageFactory>();
  return factory;
}

IMessageFactory& Factory() { return *FactorySlot(); }

}  // namespace

void MessageHelper::SetFactory(std::shared_ptr<IMessageFactory> factory) {
  // Null is ignored and the current factory stays, so Factory can dereference the slot without a
  // check.
  if (factory) FactorySlot() = std::move(factory);
}

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode) { return Factory().Create(opCode); }

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode, std::vector<uint8_t> data) {
  return Factory().Create(opCode, std::move(data));
}

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode, std::string_view text) {
  return Factory().Create(opCode, std::vector<uint8_t>(text.begin(), text.end()));
}

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode, const char* text) {
  // Has to come first, since building a string_view from a null pointer is undefined. The text
  // ends at its first zero byte; the string_view overload keeps embedded ones.
  if (text == nullptr) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: s");
  return Create(opCode, std::string_view(text));
}

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode, int32_t value) {
  // The value 258 becomes the bytes 00 00 01 02.
  return Factory().Create(opCode, EndianBitConverter::Big().GetBytes(value));
}

std::unique_ptr<IMessage> MessageHelper::Create(int16_t opCode, const ISerializablePacket& packet) {
  return Factory().Create(opCode, packet.ToBytes());
}

std::shared_ptr<IncommingMessage> MessageHelper::FromBytes(std::span<const uint8_t> buffer, int32_t start,
                                                           const std::shared_ptr<IPeer>& peer) {
  return Factory().FromBytes(buffer, start, peer);
}

std::shared_ptr<IncommingMessage> MessageHelper::FromBytes(std::vector<uint8_t>&& frame,
                                                           const std::shared_ptr<IPeer>& peer) {
  // A named rvalue reference is an lvalue, so the move is needed to pass the buffer on.
  return Factory().FromBytes(std::move(frame), peer);
}

// DeserializeList calls this before it uses the count as a loop bound.
void MessageHelper::ThrowNegativeCount() {
  throw engine::ArgumentOutOfRangeException("Non-negative number required.\nParameter name: count");
}

}  // namespace Tessel::Networking
