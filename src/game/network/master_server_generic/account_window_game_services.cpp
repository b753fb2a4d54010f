/*
 * Fills the package's AccountWindowServices table so that its windows can reach the game's tiers
 * and account manager. Each entry is a lambda that looks up its target when a window calls it, so
 * installing the table touches neither a tier nor the manager.
 */
#include "game/network/master_server_generic/account_window_game_services.h"

#include "base/tools/enum_ext.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/master_server_generic/master_server_type.h"
#include "tessel/ui_samples/auth/account_window_services.h"

namespace Vellgard {

void InstallAccountWindowServices() {
  auto& services = Tessel::MasterServer::AccountWindowServices::Current();
  // Tiers() runs this function while its own static is still being built. Calling Root() here
  // directly would re-enter that initialisation, so the call waits inside the lambda.
  services.RootAuth = [] { return DynamicZull::Root().Client->Auth; };
  services.LogIn = [](const std::string& username, const std::string& password, const std::string& version,
                      Tessel::MasterServer::SuccessCallback callback) {
    if (auto* manager = AuthenticationManager::Instance().Get())
      manager->LogIn(username, password, version, std::move(callback));
  };
  services.TierConnection = [](int32_t tier) -> std::shared_ptr<Tessel::Networking::IClientSocket> {
    // The cast checks nothing; GetSingleServer refuses a number such as 4 and the window gets a
    // null connection.
    SingleZull* single = DynamicZull::GetSingleServer(static_cast<MasterServerType>(tier));
    return single != nullptr ? single->Connection : nullptr;
  };
  services.TierName = [](int32_t tier) { return EnumExt::NameOf(static_cast<MasterServerType>(tier)); };
  // The written return type matters: without it the lambda would return by value, not the
  // manager's own event.
  services.LoggedInRoot = []() -> engine::Event<>& { return AuthenticationManager::OnLoggedInRoot; };
  services.LoggedOutRoot = []() -> engine::Event<>& { return AuthenticationManager::OnLoggedOutRoot; };
  services.ConnectedToRoot = []() -> engine::Event<>& {
    return DynamicConnectionToMaster::OnConnectedToRootMaster;
  };
}

}  // namespace Vellgard
