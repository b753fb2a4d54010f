#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/zull/modules/authentication/zull_auth_client.h"
#include "tessel/zull/success_callback.h"

namespace Tessel::MasterServer {

// What the account windows need of the application above the package: the root tier's
// account client, the account manager's log-in, the connection of each tier with its name,
// and the root tier's log-in, log-out and connect events. The game sets them at start; unset,
// the windows use the hub's own connection and account client for every tier and their
// events, and a log-in that never answers.
struct AccountWindowServices {
  std::function<std::shared_ptr<ZullAuthClient>()> RootAuth;
  std::function<void(const std::string& username, const std::string& password, const std::string& version,
                     SuccessCallback callback)>
      LogIn;
  std::function<std::shared_ptr<Networking::IClientSocket>(int32_t tier)> TierConnection;
  std::function<std::string(int32_t tier)> TierName;
  std::function<engine::Event<>&()> LoggedInRoot;
  std::function<engine::Event<>&()> LoggedOutRoot;
  std::function<engine::Event<>&()> ConnectedToRoot;

  static AccountWindowServices& Current();

  // The installed service, or the default described above.
  std::shared_ptr<ZullAuthClient> Auth() const;
  void CallLogIn(const std::string& username, const std::string& password, const std::string& version,
                 SuccessCallback callback) const;
  std::shared_ptr<Networking::IClientSocket> Connection(int32_t tier) const;
  std::string NameOf(int32_t tier) const;
  engine::Event<>& OnLoggedInRoot() const;
  engine::Event<>& OnLoggedOutRoot() const;
  engine::Event<>& OnConnectedToRoot() const;
};

}  // namespace Tessel::MasterServer
