#pragma once

#include "schema/global_event_listener.h"

namespace Vellgard {

// The match client's watch on its connection, and the way of the game server's command
// events to the command channel. The replication layer makes it on clients.
class ClientCallbacks final : public GlobalEventListener {
 public:
  void Connected(replication::Connection& connection) override;
  void ConnectFailed(const replication::Endpoint& endpoint, const replication::ProtocolToken* token) override;
  void Disconnected(replication::Connection& connection) override;
  void OnEvent(GameServerCommandEvent& evnt) override;
};

}  // namespace Vellgard
