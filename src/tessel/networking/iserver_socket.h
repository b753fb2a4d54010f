#pragma once

#include <cstdint>

#include "engine/event.h"

namespace Tessel::Networking {

class IPeer;

class IServerSocket {
 public:
  virtual ~IServerSocket() = default;
  // Raised on the main thread with each new peer; OnConnected is the same event.
  virtual engine::Event<IPeer&>& Connected() = 0;
  engine::Event<IPeer&>& OnConnected() { return Connected(); }
  // The handlers each new peer's own Disconnected event starts with; OnDisconnected is the same.
  virtual engine::Event<IPeer&>& Disconnected() = 0;
  engine::Event<IPeer&>& OnDisconnected() { return Disconnected(); }
  virtual void Listen(int32_t port) = 0;
  virtual void Stop() = 0;
};

}  // namespace Tessel::Networking
