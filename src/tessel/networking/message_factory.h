/*
 * The standard message factory, holding no state of its own. Its two parsing forms differ in
 * storage: the span form copies the body, while the rvalue form hands the whole frame to the
 * message and avoids that copy.
 */
#pragma once

#include "tessel/networking/imessage_factory.h"

namespace Tessel::Networking {

class MessageFactory final : public IMessageFactory {
 public:
  std::unique_ptr<IMessage> Create(int16_t opCode) override;
  std::unique_ptr<IMessage> Create(int16_t opCode, std::vector<uint8_t> data) override;
  std::shared_ptr<IncommingMessage> FromBytes(std::span<const uint8_t> buffer, int32_t start,
                                              const std::shared_ptr<IPeer>& peer) override;
  std::shared_ptr<IncommingMessage> FromBytes(std::vector<uint8_t>&& frame,
                                              const std::shared_ptr<IPeer>& peer) override;
};

}  // namespace Tessel::Networking
