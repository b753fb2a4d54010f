#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "tessel/networking/iserver_socket.h"
#include "tessel/networking/iupdatable.h"

namespace Tessel::Networking {

class PeerWsServer;
class WsService;

// The accepting side: listens on a port on all local addresses, serves "/w" with no
// extensions, makes one peer per session and hands it every frame on the main thread.
// Hostile clients cost it a bounded amount: see Limits. Made with std::make_shared.
class ServerSocketWs final : public IServerSocket,
                             public IUpdatable,
                             public std::enable_shared_from_this<ServerSocketWs> {
 public:
  static constexpr std::size_t DefaultMaxFrameBytes = 1024 * 1024;

  struct Limits {
    // A larger received frame closes its session.
    std::size_t maxFrameBytes = DefaultMaxFrameBytes;
    // Connections beyond this many open sessions are closed as soon as they are accepted.
    std::size_t maxSessions = 10000;
    // A session from which nothing (not even the answer to a ping, sent half-way) arrives
    // for this long is closed.
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(5)};
    // A session whose unsent replies pass this many bytes (a client that does not read)
    // is closed.
    std::size_t maxQueuedBytes = 16 * DefaultMaxFrameBytes;
    // How long the accept loop waits after an accept error (descriptors or buffers used up).
    std::chrono::milliseconds acceptRetryDelay{100};
  };

  explicit ServerSocketWs(std::size_t maxFrameBytes = DefaultMaxFrameBytes);
  explicit ServerSocketWs(const Limits& limits);
  ~ServerSocketWs() override;

  engine::Event<IPeer&>& Connected() override { return connected_; }
  engine::Event<IPeer&>& Disconnected() override { return disconnected_; }
  // Port 0 takes a free port; LocalPort tells which.
  void Listen(int32_t port) override;
  // Closes every session with code 1000 "Stopping" and stops listening.
  void Stop() override;
  int32_t LocalPort() const;

  // Main thread, once a frame: new sessions get their peers, live sessions hand over
  // their frames, then the queued actions run.
  void Update() override;
  // Callable from any thread.
  void ExecuteOnUpdate(std::function<void()> action);
  engine::Event<>& OnUpdate() { return onUpdate_; }

  // The library side, defined with the implementation.
  struct Server;

 private:
  void Adopt(const std::shared_ptr<WsService>& session);

  Limits limits_;
  std::shared_ptr<Server> server_;
  engine::Event<IPeer&> connected_;
  engine::Event<IPeer&> disconnected_;
  engine::Event<> onUpdate_;
  std::mutex executeLock_;
  std::deque<std::function<void()>> executeOnUpdate_;
  std::vector<std::shared_ptr<PeerWsServer>> peers_;
  engine::Subscription quitToken_;
};

}  // namespace Tessel::Networking
