#pragma once

#include <cstdint>

namespace replication {

struct RuntimeSettings {
  int FrameRate = 30;
  // Frames the server holds a received command before it executes it (the client's
  // value travels in its connect request).
  int CommandDejitterDelay = 1;
  uint32_t ConnectTimeoutMs = 5000;
  // A state packet is filled up to this size; a single larger section still goes alone.
  int MaxPacketBytes = 1200;
  int MaxConnections = 64;
  // Unconfirmed commands the controller keeps (older ones are dropped), and commands the
  // server queues per entity (newer ones wait until the client sends them again).
  int MaxPendingCommands = 120;
};

}  // namespace replication
