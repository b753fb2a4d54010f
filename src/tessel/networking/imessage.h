#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tessel/networking/response_status.h"

namespace Tessel::Networking {

// An outgoing framed message.
class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual int16_t OpCode() const = 0;
  virtual const std::vector<uint8_t>& Data() const = 0;
  virtual bool HasData() const = 0;
  virtual std::optional<int32_t> AckRequestId() const = 0;
  virtual void SetAckRequestId(std::optional<int32_t> id) = 0;
  virtual std::optional<int32_t> AckResponseId() const = 0;
  virtual void SetAckResponseId(std::optional<int32_t> id) = 0;
  virtual uint8_t Flags() const = 0;
  virtual void SetFlags(uint8_t flags) = 0;
  virtual ResponseStatus Status() const = 0;
  virtual void SetStatus(ResponseStatus status) = 0;
  virtual IMessage& SetBinary(std::vector<uint8_t> data) = 0;
  // The frame: flags, op code, body length, body, then the ids and status the flags announce.
  virtual std::vector<uint8_t> ToBytes() const = 0;
};

}  // namespace Tessel::Networking
