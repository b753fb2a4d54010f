#pragma once

#include <cstdint>

namespace replication {

// First byte of every transport packet.
enum class MessageType : uint8_t {
  Connect = 1,
  Accept = 2,
  Refuse = 3,
  LoadScene = 4,
  CreateEntity = 5,
  DestroyEntity = 6,
  ControlGained = 7,
  ControlLost = 8,
  GlobalEvent = 9,
  StatePacket = 20,
  CommandPacket = 21,
  EventPacket = 22,
};

inline constexpr uint32_t kProtocolMagic = 0x50524756;  // "VGRP" as little-endian bytes
inline constexpr uint8_t kProtocolVersion = 1;
inline constexpr uint16_t kNoEntity = 0xFFFF;

}  // namespace replication
