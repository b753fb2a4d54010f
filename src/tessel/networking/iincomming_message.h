#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessel/networking/response_status.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/serializable_packet.h"

namespace Tessel::Networking {

class IMessage;
class IPeer;

// A received framed message, as handlers and reply callbacks see it.
class IIncommingMessage {
 public:
  virtual ~IIncommingMessage() = default;

  virtual uint8_t Flags() const = 0;
  virtual int16_t OpCode() const = 0;
  // The peer the frame came on; null once that peer is gone.
  virtual std::shared_ptr<IPeer> Peer() const = 0;
  // The id this side must answer with (the frame's request id).
  virtual std::optional<int32_t> AckResponseId() const = 0;
  // The id of our own request that this frame answers.
  virtual std::optional<int32_t> AckRequestId() const = 0;
  virtual bool IsExpectingResponse() const = 0;
  virtual int32_t SequenceChannel() const = 0;
  virtual void SetSequenceChannel(int32_t channel) = 0;
  virtual ResponseStatus Status() const = 0;
  virtual bool HasData() const = 0;

  virtual void Respond(IMessage& message, ResponseStatus statusCode) = 0;
  virtual void Respond(std::vector<uint8_t> data, ResponseStatus statusCode) = 0;
  virtual void Respond(const ISerializablePacket& packet, ResponseStatus statusCode) = 0;
  virtual void Respond(ResponseStatus statusCode) = 0;
  virtual void Respond(std::string_view text, ResponseStatus statusCode) = 0;
  virtual void Respond(int32_t value, ResponseStatus statusCode) = 0;

  virtual std::span<const uint8_t> AsBytes() const = 0;
  virtual std::string AsString() const = 0;
  virtual std::string AsString(std::string_view defaultValue) const = 0;
  virtual int32_t AsInt() const = 0;

  template <typename T>
  T& Deserialize(T& packet) const {
    return SerializablePacket::FromBytes(AsBytes(), packet);
  }
  // A 32-bit count, then that many packets made by the creator and filled inline.
  template <typename Creator>
  auto DeserializeList(Creator packetCreator) const {
    return MessageHelper::DeserializeList(AsBytes(), packetCreator);
  }
};

}  // namespace Tessel::Networking
