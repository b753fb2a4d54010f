/*
 * Owns the connection sets of the four tiers in one array, built on first use and indexed by the
 * value of MasterServerType. The named accessors and GetSingleServer reach into that array, while
 * SetupAuthCallbacks and DisconnectAll walk it.
 */
#include "game/network/master_server_generic/dynamic_zull.h"

#include <array>

#include "game/network/master_server_generic/account_window_game_services.h"
#include "game/network/master_server_generic/auth_client_game_services.h"
#include "base/slog/log.h"

namespace Vellgard {

namespace {

std::array<SingleZull, MasterServerTypeCount> MakeTiers() {
  // Both service tables are filled before the first tier is constructed, so its account client
  // never exists without them.
  InstallAuthClientServices();
  InstallAccountWindowServices();
  return {SingleZull(MasterServerType::Root), SingleZull(MasterServerType::Data), SingleZull(MasterServerType::Chat),
          SingleZull(MasterServerType::Voice)};
}

// Never destroyed: a socket torn down at exit would answer its waiting requests into
// statics that may be gone by then.
std::array<SingleZull, MasterServerTypeCount>& Tiers() {
  static auto* tiers = new std::array<SingleZull, MasterServerTypeCount>(MakeTiers());
  return *tiers;
}

}  // namespace

// These fixed indexes must match the enum's values, because GetSingleServer uses the value itself
// as the index.
SingleZull& DynamicZull::Root() { return Tiers()[0]; }
SingleZull& DynamicZull::Data() { return Tiers()[1]; }
SingleZull& DynamicZull::Chat() { return Tiers()[2]; }
SingleZull& DynamicZull::Voice() { return Tiers()[3]; }

SingleZull* DynamicZull::GetSingleServer(MasterServerType type) {
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= MasterServerTypeCount) {
    Log::Error("Error, invalid master server type", LogCategory::MASTER_SERVER);
    return nullptr;
  }
  return &Tiers()[static_cast<size_t>(index)];
}

void DynamicZull::SetupAuthCallbacks(std::function<void(MasterServerType)> onLoggedIn,
                                     std::function<void(MasterServerType)> onLoggedOut) {
  for (auto& tier : Tiers()) {
    // Copied so that the stored callbacks don't refer to the loop variable. They belong to the
    // client the tier has now; one made later by ResetConnection starts without them.
    const MasterServerType type = tier.Type;
    tier.Client->Auth->LoggedIn.AddPermanent([onLoggedIn, type] { onLoggedIn(type); });
    tier.Client->Auth->LoggedOut.AddPermanent([onLoggedOut, type] { onLoggedOut(type); });
  }
}

void DynamicZull::DisconnectAll() {
  Log::Info("Disconnecting all", LogCategory::MASTER_SERVER);
  for (auto& tier : Tiers()) {
    // Leaves alone the tiers that have no live connection.
    if (tier.Connection && tier.Connection->IsConnected()) tier.Connection->Disconnect();
  }
}

}  // namespace Vellgard
