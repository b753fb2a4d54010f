/*
 * Keeps one more connection set of type Root, separate from the tiers of DynamicZull. It is built
 * on the first call that needs it, and later calls share that same set.
 */
#include "game/network/master_server_generic/double_zull.h"

#include "game/network/master_server_generic/single_zull.h"

namespace Vellgard {

namespace {
// Never destroyed, like the tiers.
SingleZull& Set() {
  static auto* set = new SingleZull(MasterServerType::Root);
  return *set;
}
}  // namespace

const std::shared_ptr<Tessel::Networking::IClientSocket>& DoubleZull::Connection2() { return Set().Connection; }
Tessel::MasterServer::ZullClient& DoubleZull::Client2() { return *Set().Client; }
Tessel::MasterServer::ZullServer& DoubleZull::Server2() { return *Set().Server; }
Tessel::MasterServer::ZullSecurity& DoubleZull::Security2() { return *Set().Security; }

}  // namespace Vellgard
