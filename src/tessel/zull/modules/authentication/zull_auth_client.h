#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/authentication/packets/account_info_packet.h"
#include "tessel/zull/modules/authentication/password_change_data.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Vellgard {
class PlayerDbEntry;
}

namespace Tessel::MasterServer {

// The package's account client on one connection: the automatic login that returns the
// player document, account creation, registration, log-out, e-mail confirmation and
// password reset. Main thread only.
class ZullAuthClient : public ZullBaseClient {
 public:
  using LoginCallback = std::function<void(bool successful, const std::optional<std::string>& message,
                                           std::shared_ptr<Vellgard::PlayerDbEntry> playerData)>;
  using Connection = std::shared_ptr<Networking::IClientSocket>;

  explicit ZullAuthClient(std::shared_ptr<Networking::IClientSocket> connection);

  bool IsLoggedIn() const { return state_->isLoggedIn; }
  bool IsLoggingIn() const { return state_->isLoggingIn; }
  const std::shared_ptr<AccountInfoPacket>& AccountInfo() const { return accountInfo_; }

  // Never raised by a log-in: a successful one reports through its callback only.
  engine::Event<> LoggedIn;
  engine::Event<> Registered;
  engine::Event<> LoggedOut;

  // The login dictionary: "userid", "playGamesID", "version", "versionHash", "IP",
  // "platform", "model", "screenSize", in this order.
  static Networking::StringDictionary LoginData(const std::string& userid, const std::string& playGamesID,
                                                const std::string& clientVersion,
                                                const std::string& clientVersionHash);
  void AutoLogIn(const std::string& userid, const std::string& playGamesID, const std::string& clientVersion,
                 const std::string& clientVersionHash, LoginCallback callback);
  void LogIn(const Networking::StringDictionary& data, LoginCallback callback);
  void CreatePlayer(LoginCallback callback);
  void Register(const Networking::StringDictionary& data, SuccessCallback callback, Connection connection = nullptr);
  void LogOut(Connection connection = nullptr);
  void ConfirmEmail(const std::string& code, SuccessCallback callback, Connection connection = nullptr);
  void RequestEmailConfirmationCode(SuccessCallback callback, Connection connection = nullptr);
  void RequestPasswordReset(const std::string& email, SuccessCallback callback, Connection connection = nullptr);
  void ChangePassword(const PasswordChangeData& data, SuccessCallback callback, Connection connection = nullptr);
  // The game's store page (configuration "storePageUrl") in the browser.
  static void OpenNewVersionURL();

  static std::string DevicePlatform() { return "Android"; }
  static std::string DeviceModel();

 private:
  struct State {
    bool isLoggingIn = false;
    bool isLoggedIn = false;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::shared_ptr<AccountInfoPacket> accountInfo_;
};

}  // namespace Tessel::MasterServer
