/*
 * Builds a tier's socket and the client and security facades that share it.
 */
#include "game/network/master_server_generic/single_zull.h"

#include "tessel/zull/zull.h"

namespace Vellgard {

using namespace Tessel::MasterServer;

SingleZull::SingleZull(MasterServerType type) : Type(type) { ResetConnection(); }

void SingleZull::ResetConnection() {
  // The socket comes first because both facades are constructed on it.
  Connection = Zull::Advanced().ClientSocketFactory();
  Client = std::make_shared<ZullClient>(Connection);
  Security = std::make_shared<ZullSecurity>(Connection);
}

}  // namespace Vellgard
