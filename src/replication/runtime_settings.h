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
  // Server: a peer has this long to finish the transport handshake and send its connect
  // request, and at most this many peers of one address may be doing so at once; the others
  // are dropped.
  uint32_t ConnectStepTimeoutMs = 3000;
  int MaxPendingPerAddress = 8;
  // Server: transport slots beyond MaxConnections, so that a client can be heard while
  // others are still connecting or leaving.
  int MaxPendingConnections = 32;
  // Unconfirmed commands the controller keeps (older ones are dropped), and commands the
  // server queues per entity (newer ones wait until the client sends them again).
  int MaxPendingCommands = 120;
};

}  // namespace replication
