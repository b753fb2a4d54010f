#pragma once

#include <string>

#include "schema/global_event_listener.h"

namespace Vellgard {

// Makes the connect token readable and writable on every runtime, and reports a game server
// that refused the connection. The replication layer makes it everywhere.
class PlayerTokenCallbacks final : public GlobalEventListener {
 public:
  void StartBegin() override;
  void ConnectRefused(const replication::Endpoint& endpoint, const replication::ProtocolToken* token,
                      const std::string& reason) override;
};

}  // namespace Vellgard
