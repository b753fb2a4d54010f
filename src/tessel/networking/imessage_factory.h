#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Tessel::Networking {

class IMessage;
class IncommingMessage;
class IPeer;

class IMessageFactory {
 public:
  virtual ~IMessageFactory() = default;
  virtual std::unique_ptr<IMessage> Create(int16_t opCode) = 0;
  virtual std::unique_ptr<IMessage> Create(int16_t opCode, std::vector<uint8_t> data) = 0;
  // One frame from `start`; null when it cannot be parsed.
  virtual std::shared_ptr<IncommingMessage> FromBytes(std::span<const uint8_t> buffer, int32_t start,
                                                      const std::shared_ptr<IPeer>& peer) = 0;
  // The same, taking the frame over so that its body needs no copy.
  virtual std::shared_ptr<IncommingMessage> FromBytes(std::vector<uint8_t>&& frame,
                                                      const std::shared_ptr<IPeer>& peer) = 0;
};

}  // namespace Tessel::Networking
