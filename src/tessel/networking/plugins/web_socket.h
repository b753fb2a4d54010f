#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace platform {
class Ping;
}

namespace Tessel::Networking {

// The package's WebSocket client wrapper. The connection runs on a thread of its own;
// that thread only appends received frames to the locked queue, sets the connected flag
// and the error text, and writes what the main thread could not write at once.
// Everything else runs on the main thread. Made with make_shared.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
 public:
  // "ws://host:port/path" or "wss://..."; any other scheme fails with "Unsupported protocol: ".
  explicit WebSocket(const std::string& url);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // The attempt, as a task resumed once a frame: ping the host, connect only when it
  // answers, then wait until the connection opens or fails.
  engine::Task Connect();

  // The oldest received frame, or nothing.
  std::optional<std::vector<uint8_t>> Recv();
  std::optional<std::string> RecvString();
  // Written to the socket at once when it may be, else queued to the connection's thread;
  // never blocks. Lost once the connection is closed.
  void Send(std::vector<uint8_t> bytes);
  void SendString(std::string_view text);
  // Closes an open connection; an attempt still under way is abandoned (a late open is
  // closed at once and never reported).
  void Close();

  bool IsConnected() const;
  bool IsConnecting() const { return isConnecting_; }
  bool SupportsThreads() const { return true; }
  std::optional<std::string> error() const;

  const std::string& Host() const { return host_; }
  uint16_t Port() const { return port_; }

  // The connection's shared state and transport (defined with the implementation).
  struct Connection;

 private:
  static engine::Task ConnectTask(std::weak_ptr<WebSocket> self);
  void StartConnection();

  std::string url_;
  bool secure_ = false;
  std::string host_;
  uint16_t port_ = 0;
  std::string target_;
  bool isConnecting_ = false;
  std::shared_ptr<Connection> connection_;
  std::unique_ptr<platform::Ping> ping_;
};

}  // namespace Tessel::Networking
