/*
 * Interface for an object that handles received messages and reports the op code it stands for.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "tessel/networking/delegates.h"

namespace Tessel::Networking {

class IPacketHandler {
 public:
  virtual ~IPacketHandler() = default;
  virtual int16_t OpCode() const = 0;
  virtual void Handle(const std::shared_ptr<IIncommingMessage>& message) = 0;
};

}  // namespace Tessel::Networking
