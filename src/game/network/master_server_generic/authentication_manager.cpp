/*
 * Listens to the account client of each tier and turns its log-in and log-out into the manager's
 * own state and static events. Awake registers the callbacks through DynamicZull. A log-out puts
 * the tier in loggedOut, and DynamicConnectionToMaster takes it out again when that tier connects,
 * so IsLoggedOut answers for the time in between.
 */
#include "game/network/master_server_generic/authentication_manager.h"

#include <algorithm>

#include "game/network/master_server_generic/dynamic_zull.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {

void AuthenticationManager::Awake() {
  // The callbacks are added permanently and may outlive this component, so they hold a Ref and
  // check it instead of capturing the raw pointer.
  engine::Ref<AuthenticationManager> self(this);
  DynamicZull::SetupAuthCallbacks(
      [self](MasterServerType type) {
        if (auto* m = self.Get()) m->OnLoggedIn(type);
      },
      [self](MasterServerType type) {
        if (auto* m = self.Get()) m->OnLoggedOut(type);
      });
}

void AuthenticationManager::OnLoggedIn(MasterServerType type) {
  Log::Error("OnLoggedIn: " + EnumExt::NameOf(type), LogCategory::MASTER_SERVER);
  switch (type) {
    case MasterServerType::Root: OnLoggedInRoot.Invoke(); break;
    case MasterServerType::Data: OnLoggedInData.Invoke(); break;
    case MasterServerType::Chat: OnLoggedInChat.Invoke(); break;
    case MasterServerType::Voice: OnLoggedInVoice.Invoke(); break;
  }
}

void AuthenticationManager::OnLoggedOut(MasterServerType type) {
  Log::Error("OnLoggedOut: " + EnumExt::NameOf(type), LogCategory::MASTER_SERVER);
  // Recorded before the event, so a root subscriber already sees IsLoggedOut return true. Two
  // log-outs without a connection between them leave two entries.
  loggedOut.push_back(type);
  if (type == MasterServerType::Root) OnLoggedOutRoot.Invoke();
}

void AuthenticationManager::ResetIntendedDisconnect(MasterServerType type) {
  // Removes each entry of the tier, so repeated log-outs are cleared by one connection.
  loggedOut.erase(std::remove(loggedOut.begin(), loggedOut.end(), type), loggedOut.end());
}

bool AuthenticationManager::IsLoggedOut(MasterServerType type) const {
  return std::find(loggedOut.begin(), loggedOut.end(), type) != loggedOut.end();
}

void AuthenticationManager::Authenticate(MasterServerType type) {
  Log::Info("Authenticating to " + EnumExt::NameOf(type) + " master", LogCategory::MASTER_SERVER);
  Log::Info("username: '" + username + "', pass: '" + std::string(password.size(), '*') + "'",
            LogCategory::MASTER_SERVER);
}

void AuthenticationManager::AuthenticateServer(MasterServerType type, const std::string& uname,
                                               const std::string& pass) {
  // Stored first because Authenticate reads the name and password from the fields, not from
  // arguments.
  username = uname;
  password = pass;
  Authenticate(type);
}

void AuthenticationManager::LogIn(const std::optional<std::string>&, const std::optional<std::string>&,
                                  const std::optional<std::string>&, Tessel::MasterServer::SuccessCallback) {
  Log::Info("Logging in root master server", LogCategory::MASTER_SERVER);
}

// Leaves loggedOut alone; the callback set in Awake updates it when the client reports the
// log-out.
void AuthenticationManager::LogOut() { DynamicZull::Root().Client->Auth->LogOut(); }

}  // namespace Vellgard
