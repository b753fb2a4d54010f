#pragma once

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
// A frame larger than the limit closes its session. Made with std::make_shared.
class ServerSocketWs final : public IServerSocket, public IUpdatable, public std::enable_shared_from_this<ServerSocketWs> {
 public:
  static constexpr std::size_t DefaultMaxFrameBytes = 1024 * 1024;

  explicit ServerSocketWs(std::size_t maxFrameBytes = DefaultMaxFrameBytes);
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

  std::size_t maxFrameBytes_;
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
