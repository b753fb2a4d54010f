#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "game/network/master_server_generic/master_server_type.h"
#include "game/system/singleton.h"
#include "tessel/zull/success_callback.h"

namespace Vellgard {

// Relays each tier's log-in and log-out to static events and remembers the tiers logged
// out since their last connection: a drop of such a tier was wanted.
class AuthenticationManager : public Singleton<AuthenticationManager> {
 public:
  static inline engine::Event<> OnLoggedInRoot;
  static inline engine::Event<> OnLoggedInData;
  static inline engine::Event<> OnLoggedInChat;
  static inline engine::Event<> OnLoggedInVoice;
  static inline engine::Event<> OnLoggedOutRoot;

  std::vector<MasterServerType> loggedOut;
  std::string username;
  std::string password;

  void OnLoggedIn(MasterServerType type);
  void OnLoggedOut(MasterServerType type);
  void ResetIntendedDisconnect(MasterServerType type);
  bool IsLoggedOut(MasterServerType type) const;
  void Authenticate(MasterServerType type);
  void AuthenticateServer(MasterServerType type, const std::string& uname, const std::string& pass);
  // Writes its line only; the callback is never called.
  void LogIn(const std::optional<std::string>& uname, const std::optional<std::string>& pass,
             const std::optional<std::string>& vers, Tessel::MasterServer::SuccessCallback cb);
  void LogOut();

 protected:
  void Awake() override;
};

}  // namespace Vellgard
