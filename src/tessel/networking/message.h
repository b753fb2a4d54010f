/*
 * Holds one outgoing message until ToBytes frames it. The body, ids, flags and status may be
 * changed up to that point, and each call frames the values of that moment.
 */
#pragma once

#include "tessel/networking/imessage.h"

namespace Tessel::Networking {

class Message final : public IMessage {
 public:
  explicit Message(int16_t opCode) : opCode_(opCode) {}
  Message(int16_t opCode, std::vector<uint8_t> data) : opCode_(opCode), data_(std::move(data)) {}

  int16_t OpCode() const override { return opCode_; }
  const std::vector<uint8_t>& Data() const override { return data_; }
  bool HasData() const override { return !data_.empty(); }
  std::optional<int32_t> AckRequestId() const override { return ackRequestId_; }
  void SetAckRequestId(std::optional<int32_t> id) override { ackRequestId_ = id; }
  std::optional<int32_t> AckResponseId() const override { return ackResponseId_; }
  void SetAckResponseId(std::optional<int32_t> id) override { ackResponseId_ = id; }
  // Only what SetFlags stored; the bits that the ids imply are added in the frame, not here.
  uint8_t Flags() const override { return flags_; }
  void SetFlags(uint8_t flags) override { flags_ = flags; }
  ResponseStatus Status() const override { return status_; }
  void SetStatus(ResponseStatus status) override { status_ = status; }
  // Replaces the whole body and returns the message itself, so calls can be chained.
  IMessage& SetBinary(std::vector<uint8_t> data) override {
    data_ = std::move(data);
    return *this;
  }
  std::vector<uint8_t> ToBytes() const override;

  // Kept with the message, never framed.
  std::optional<int32_t> ReceiverId;

 private:
  int16_t opCode_;
  std::vector<uint8_t> data_;
  // When set, adds 4 bytes after the body and asks the receiver for a reply.
  std::optional<int32_t> ackRequestId_;
  // When set, marks the message as the reply to that request and adds 5 bytes, the id and the
  // status.
  std::optional<int32_t> ackResponseId_;
  uint8_t flags_ = 0;
  ResponseStatus status_ = ResponseStatus::Default;
};

}  // namespace Tessel::Networking
