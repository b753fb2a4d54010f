#pragma once

#include <cstdint>

namespace Tessel::Networking {

// Reply status; one byte on the wire, taken as it comes (no range check).
enum class ResponseStatus : int32_t {
  Default = 0,
  Success = 1,
  Timeout = 2,
  Error = 3,
  Unauthorized = 4,
  Invalid = 5,
  Failed = 6,
  NotConnected = 7,
  NotHandled = 8,
  UnconfirmedAccount = 9,
  DataServerYield = 10,
  NoCharacterFound = 11,
  OldVersion = 12,
};

enum class DeliveryMethod : int32_t { Unreliable = 0, Reliable = 1, ReliableSequenced = 2 };

// The frame's flag bits.
enum MessageFlag : uint8_t { AckRequest = 1, AckResponse = 2 };

}  // namespace Tessel::Networking
