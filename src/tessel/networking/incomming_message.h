/*
 * Represents one received message: the parsed header values, a byte buffer with the body's place
 * in it, and the peer to answer. MessageFactory constructs it and then fills in the ids and status
 * through the setters that are not part of the interface, so that has to happen before handlers
 * read them or call Respond.
 */
#pragma once

#include "tessel/networking/iincomming_message.h"

namespace Tessel::Networking {

class IncommingMessage final : public IIncommingMessage {
 public:
  // Keeps the body as given; the parser hands over a copy of the frame's body, or the
  // whole frame with the body's place in it.
  IncommingMessage(int16_t opCode, uint8_t flags, std::vector<uint8_t> data, DeliveryMethod deliveryMethod,
                   std::shared_ptr<IPeer> peer);
  IncommingMessage(int16_t opCode, std::vector<uint8_t> frame, std::size_t bodyOffset, std::size_t bodyLength,
                   std::shared_ptr<IPeer> peer);

  uint8_t Flags() const override { return flags_; }
  int16_t OpCode() const override { return opCode_; }
  // Null once the peer has been destroyed, so callers must check it.
  std::shared_ptr<IPeer> Peer() const override { return peer_.lock(); }
  std::optional<int32_t> AckResponseId() const override { return ackResponseId_; }
  std::optional<int32_t> AckRequestId() const override { return ackRequestId_; }
  // True when the sender attached a request id, which Respond then echoes.
  bool IsExpectingResponse() const override { return ackResponseId_.has_value(); }
  int32_t SequenceChannel() const override { return sequenceChannel_; }
  void SetSequenceChannel(int32_t channel) override { sequenceChannel_ = channel; }
  ResponseStatus Status() const override { return status_; }
  bool HasData() const override { return bodyLength_ != 0; }

  void Respond(IMessage& message, ResponseStatus statusCode) override;
  void Respond(std::vector<uint8_t> data, ResponseStatus statusCode) override;
  void Respond(const ISerializablePacket& packet, ResponseStatus statusCode) override;
  void Respond(ResponseStatus statusCode) override;
  void Respond(std::string_view text, ResponseStatus statusCode) override;
  void Respond(int32_t value, ResponseStatus statusCode) override;

  std::span<const uint8_t> AsBytes() const override {
    // The view points into bytes_ and must not outlive the message. The offset and length must lie
    // within the buffer, since subspan does not report a bad range; the factory checks them while
    // parsing.
    return std::span<const uint8_t>(bytes_).subspan(bodyOffset_, bodyLength_);
  }
  std::string AsString() const override;
  std::string AsString(std::string_view defaultValue) const override;
  int32_t AsInt() const override;

  // The body as text, or the class name when it is empty.
  std::string ToString() const;

  void SetAckResponseId(std::optional<int32_t> id) { ackResponseId_ = id; }
  void SetAckRequestId(std::optional<int32_t> id) { ackRequestId_ = id; }
  void SetStatus(ResponseStatus status) { status_ = status; }

 private:
  int16_t opCode_;
  // Stays 0 when the message is built from a whole frame.
  uint8_t flags_ = 0;
  // Either the body alone, with offset 0, or the whole frame, with the body starting further in.
  std::vector<uint8_t> bytes_;
  std::size_t bodyOffset_ = 0;
  std::size_t bodyLength_ = 0;
  // Weak, so a message that is kept for long does not keep its connection alive.
  std::weak_ptr<IPeer> peer_;
  std::optional<int32_t> ackResponseId_;
  std::optional<int32_t> ackRequestId_;
  ResponseStatus status_ = ResponseStatus::Default;
  int32_t sequenceChannel_ = 0;
};

}  // namespace Tessel::Networking
