#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/authentication/packets/account_info_packet.h"
#include "tessel/zull/modules/authentication/password_change_data.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// The package's account client on one connection: the automatic login that returns the
// decrypted player document for the game to read, account creation, registration, log-out, e-mail
// confirmation and password reset. Main thread only.
class ZullAuthClient : public ZullBaseClient {
 public:
  // On success the player document's bytes, already decrypted and checked by the services.
  using LoginCallback = std::function<void(bool successful, const std::optional<std::string>& message,
                                           std::optional<std::vector<uint8_t>> playerData)>;
  using Connection = std::shared_ptr<Networking::IClientSocket>;

  explicit ZullAuthClient(std::shared_ptr<Networking::IClientSocket> connection);

  bool IsLoggedIn() const { return state_->isLoggedIn; }
  bool IsLoggingIn() const { return state_->isLoggingIn; }
  const std::shared_ptr<AccountInfoPacket>& AccountInfo() const { return accountInfo_; }

 private:
  // What replies touch: they hold it weakly, as they may arrive after this client is gone.
  struct State {
    bool isLoggingIn = false;
    bool isLoggedIn = false;
    engine::Event<> loggedIn;
    engine::Event<> registered;
    engine::Event<> loggedOut;
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();

 public:
  // Never raised by a log-in: a successful one reports through its callback only.
  engine::Event<>& LoggedIn = state_->loggedIn;
  engine::Event<>& Registered = state_->registered;
  engine::Event<>& LoggedOut = state_->loggedOut;

  // The login dictionary: "userid", "playGamesID", "version", "versionHash", "IP",
  // "platform", "model", "screenSize", in this order.
  static Networking::StringDictionary LoginData(const std::string& userid, const std::string& playGamesID,
                                                const std::string& clientVersion,
                                                const std::string& clientVersionHash);
  void AutoLogIn(const std::string& userid, const std::string& playGamesID, const std::string& clientVersion,
                 const std::string& clientVersionHash, LoginCallback callback);
  void LogIn(const Networking::StringDictionary& data, LoginCallback callback);
  void CreatePlayer(LoginCallback callback);
  void Register(const Networking::StringDictionary& data, SuccessCallback callback,
                Connection connection = nullptr);
  void LogOut(Connection connection = nullptr);
  void ConfirmEmail(const std::string& code, SuccessCallback callback, Connection connection = nullptr);
  void RequestEmailConfirmationCode(SuccessCallback callback, Connection connection = nullptr);
  void RequestPasswordReset(const std::string& email, SuccessCallback callback,
                            Connection connection = nullptr);
  void ChangePassword(const PasswordChangeData& data, SuccessCallback callback,
                      Connection connection = nullptr);
  // The game's store page (configuration "storePageUrl") in the browser.
  static void OpenNewVersionURL();

  static std::string DevicePlatform() { return "Android"; }
  static std::string DeviceModel();

 private:
  std::shared_ptr<AccountInfoPacket> accountInfo_;
};

}  // namespace Tessel::MasterServer
