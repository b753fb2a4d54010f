#pragma once

#include <memory>

#include "tessel/networking/ipeer.h"

namespace Tessel::MasterServer {

class ILobby;

// What the master's lobbies know of a peer. Held by the peer, so it keeps the peer weakly.
class LobbyUserExtension {
 public:
  explicit LobbyUserExtension(const std::shared_ptr<Networking::IPeer>& peer) : peer_(peer) {}

  std::shared_ptr<Networking::IPeer> Peer() const { return peer_.lock(); }
  std::shared_ptr<ILobby> CurrentLobby;

 private:
  std::weak_ptr<Networking::IPeer> peer_;
};

}  // namespace Tessel::MasterServer
