/*
 * Decodes a received message's body and sends replies to it. The Respond overloads that take a
 * body or only a status build a Message under the received op code, and each ends in the IMessage
 * overload, which stamps the status and response id and sends through the peer. The text and
 * integer readers work on the view that AsBytes gives.
 */
#include "tessel/networking/incomming_message.h"

#include "tessel/networking/ipeer.h"
#include "tessel/networking/message.h"
#include "tessel/networking/utils/conversion/encoding.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"

namespace Tessel::Networking {

// The delivery method is not kept. The size is read from bytes_, not from the moved-out parameter,
// which is sound because bytes_ is declared before bodyLength_ and so initialized first.
IncommingMessage::IncommingMessage(int16_t opCode, uint8_t flags, std::vector<uint8_t> data,
                                   DeliveryMethod /*deliveryMethod*/, std::shared_ptr<IPeer> peer)
    : opCode_(opCode), flags_(flags), bytes_(std::move(data)), bodyLength_(bytes_.size()), peer_(peer) {}

IncommingMessage::IncommingMessage(int16_t opCode, std::vector<uint8_t> frame, std::size_t bodyOffset,
                                   std::size_t bodyLength, std::shared_ptr<IPeer> peer)
    : opCode_(opCode), bytes_(std::move(frame)), bodyOffset_(bodyOffset), bodyLength_(bodyLength), peer_(peer) {}

void IncommingMessage::Respond(IMessage& message, ResponseStatus statusCode) {
  message.SetStatus(statusCode);
  // The id is what lets the sender match this reply to its request; without one the message goes
  // out as an ordinary send.
  if (IsExpectingResponse()) message.SetAckResponseId(ackResponseId_);
  // The reply is silently dropped when the peer is already gone; the locked pointer keeps it alive
  // during the send.
  if (auto peer = peer_.lock()) peer->SendMessage(message, DeliveryMethod::Reliable);
}

void IncommingMessage::Respond(std::vector<uint8_t> data, ResponseStatus statusCode) {
  Message message(opCode_, std::move(data));
  Respond(message, statusCode);
}

void IncommingMessage::Respond(const ISerializablePacket& packet, ResponseStatus statusCode) {
  Respond(packet.ToBytes(), statusCode);
}

void IncommingMessage::Respond(ResponseStatus statusCode) {
  Message message(opCode_);
  Respond(message, statusCode);
}

void IncommingMessage::Respond(std::string_view text, ResponseStatus statusCode) {
  Respond(std::vector<uint8_t>(text.begin(), text.end()), statusCode);
}

void IncommingMessage::Respond(int32_t value, ResponseStatus statusCode) {
  Message message(opCode_, EndianBitConverter::Big().GetBytes(value));
  Respond(message, statusCode);
}

std::string IncommingMessage::AsString() const { return Encoding::UTF8().GetString(AsBytes()); }

std::string IncommingMessage::AsString(std::string_view defaultValue) const {
  return HasData() ? AsString() : std::string(defaultValue);
}

int32_t IncommingMessage::AsInt() const {
  // The body is never missing: an empty one is short, not null.
  static const uint8_t kNone = 0;
  // An empty vector may yield a null data pointer, so a zero-length span on a real address
  // replaces it.
  auto body = AsBytes();
  return EndianBitConverter::Big().ToInt32(body.empty() ? std::span<const uint8_t>(&kNone, 0) : body, 0);
}

std::string IncommingMessage::ToString() const { return HasData() ? AsString() : "IncommingMessage"; }

}  // namespace Tessel::Networking
