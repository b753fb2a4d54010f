#pragma once

#include <functional>

#include "game/network/master_server_generic/single_zull.h"
#include "tessel/zull/zull.h"

namespace Vellgard {

// The client's connection sets, one per tier, on top of the package hub. Made on first use;
// only the root tier is ever connected.
class DynamicZull : public Tessel::MasterServer::Zull {
 public:
  static SingleZull& Root();
  static SingleZull& Data();
  static SingleZull& Chat();
  static SingleZull& Voice();

  // Null, after an error line, for a value outside the tiers.
  static SingleZull* GetSingleServer(MasterServerType type);
  static void SetupAuthCallbacks(std::function<void(MasterServerType)> onLoggedIn,
                                 std::function<void(MasterServerType)> onLoggedOut);
  static void DisconnectAll();
};

}  // namespace Vellgard
