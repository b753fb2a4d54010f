/*
 * Ties an op code to a callable. Handle passes the message straight on without comparing op codes,
 * so the caller must pick the handler by OpCode first.
 */
#pragma once

#include "tessel/networking/ipacket_handler.h"

namespace Tessel::Networking {

// Binds one op code to a handler.
class PacketHandler final : public IPacketHandler {
 public:
  PacketHandler(int16_t opCode, IncommingMessageHandler handler) : opCode_(opCode), handler_(std::move(handler)) {}
  int16_t OpCode() const override { return opCode_; }
  void Handle(const std::shared_ptr<IIncommingMessage>& message) override { handler_(message); }

 private:
  int16_t opCode_;
  IncommingMessageHandler handler_;
};

}  // namespace Tessel::Networking
