#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tessel/networking/delegates.h"
#include "tessel/networking/response_status.h"

namespace Tessel::Networking {

class IMessage;
class IPeer;
class ISerializablePacket;

// The package's send forms. Each builds a message with MessageHelper and hands it on:
// without a callback as a plain send (Reliable unless a method is given), with one as a
// request waiting for its reply (60 s unless a time-out is given).
class IMsgDispatcher {
 public:
  static constexpr int32_t DefaultTimeoutSecs = 60;

  virtual ~IMsgDispatcher() = default;
  virtual std::shared_ptr<IPeer> Peer() const = 0;

  void SendMessage(int16_t opCode);
  void SendMessage(int16_t opCode, const ISerializablePacket& packet);
  void SendMessage(int16_t opCode, const ISerializablePacket& packet, DeliveryMethod method);
  void SendMessage(int16_t opCode, const ISerializablePacket& packet, ResponseCallback responseCallback);
  void SendMessage(int16_t opCode, const ISerializablePacket& packet, ResponseCallback responseCallback,
                   int32_t timeoutSecs);
  void SendMessage(int16_t opCode, ResponseCallback responseCallback);
  void SendMessage(int16_t opCode, std::vector<uint8_t> data);
  void SendMessage(int16_t opCode, std::vector<uint8_t> data, ResponseCallback responseCallback);
  void SendMessage(int16_t opCode, std::vector<uint8_t> data, ResponseCallback responseCallback,
                   int32_t timeoutSecs);
  void SendMessage(int16_t opCode, std::string_view data);
  void SendMessage(int16_t opCode, std::string_view data, ResponseCallback responseCallback);
  void SendMessage(int16_t opCode, std::string_view data, ResponseCallback responseCallback, int32_t timeoutSecs);
  void SendMessage(int16_t opCode, const char* data) { SendMessage(opCode, std::string_view(data)); }
  void SendMessage(int16_t opCode, const char* data, ResponseCallback responseCallback) {
    SendMessage(opCode, std::string_view(data), std::move(responseCallback));
  }
  void SendMessage(int16_t opCode, int32_t data);
  void SendMessage(int16_t opCode, int32_t data, ResponseCallback responseCallback);
  void SendMessage(int16_t opCode, int32_t data, ResponseCallback responseCallback, int32_t timeoutSecs);
  void SendMessage(IMessage& message);
  void SendMessage(IMessage& message, ResponseCallback responseCallback);
  void SendMessage(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs);

 protected:
  // Where the forms end up.
  virtual void SendPlain(IMessage& message, DeliveryMethod method) = 0;
  virtual void SendRequest(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs) = 0;
};

}  // namespace Tessel::Networking
