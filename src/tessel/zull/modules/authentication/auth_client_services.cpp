/*
 * One instance, built on the first call, is shared by all callers.
 */
#include "tessel/zull/modules/authentication/auth_client_services.h"

namespace Tessel::MasterServer {

AuthClientServices& AuthClientServices::Current() {
  static AuthClientServices services;
  return services;
}

}  // namespace Tessel::MasterServer
