/*
 * Carries out log-in, account creation, registration, log-out and the e-mail and password requests
 * over a client connection. LogIn, CreatePlayer and Register first obtain an AES key for the
 * connection and send their message from the key callback; the other requests send at once. The
 * flags in state_ record whether a log-in is running or done, and pending callbacks hold that
 * state weakly. Overlay, reconnection and document check come from AuthClientServices.
 */
#include "tessel/zull/modules/authentication/zull_auth_client.h"

#include <sys/utsname.h>

#include <exception>

#include "base/slog/log.h"
#include "engine/console.h"
#include "engine/screen.h"
#include "platform/config.h"
#include "platform/url_opener.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/authentication/auth_client_services.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_create.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::SerializationExtensions;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

namespace {

constexpr const char* kNotConnected = "Not connected to server";

// A missing key gives nullopt, which keeps it apart from an empty value when Register hands the
// results on to the log-in.
std::optional<std::string> Entry(const StringDictionary& data, const std::string& key) {
  if (const std::string* value = data.Find(key)) return *value;
  return std::nullopt;
}

// A server's text is shown and logged no longer than this, cut where a character starts.
constexpr std::size_t kReadableTextBytes = 300;

std::string Readable(const std::string& text) {
  if (text.size() <= kReadableTextBytes) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back past them. If a
  // three-byte character starts at byte 299, end goes from 300 to 299 and the whole character is
  // dropped.
  std::size_t end = kReadableTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

// This is a range check, so it relies on Default being the lowest status and OldVersion the
// highest.
bool IsKnown(ResponseStatus status) {
  return status >= ResponseStatus::Default && status <= ResponseStatus::OldVersion;
}

void ShowLoading(const std::string& text, std::function<void()> retry, const std::string& retryText) {
  if (auto& show = AuthClientServices::Current().ShowLoading) show(text, std::move(retry), retryText);
}

// Declared early because ShowFailure passes it as the retry action.
void ConnectToRoot();

// A failure the player can do nothing about but try again: logged, shown with Retry.
void ShowFailure(const std::string& text) {
  Vellgard::Log::Error(text);
  ShowLoading(text, ConnectToRoot, "Retry");
}

// The player document in an encrypted reply; nothing, and logged, when it cannot be read.
std::optional<std::vector<uint8_t>> ReadPlayer(const IIncommingMessage& response, const std::string& key,
                                               const std::string& failureText) {
  try {
    // Decrypting is not enough for success: the plain bytes must also pass IsPlayerData. An
    // exception from either step is logged and ends in nullopt, so none reaches the reply
    // callback.
    auto plain = Zull::Security().DecryptAES(response.AsBytes(), key);
    const auto& isPlayerData = AuthClientServices::Current().IsPlayerData;
    if (isPlayerData && isPlayerData(plain)) return plain;
  } catch (const std::exception& e) {
    Vellgard::Log::Error(failureText + e.what());
  }
  return std::nullopt;
}

void ConnectToRoot() {
  if (auto& connect = AuthClientServices::Current().ConnectToRootMasterServer) connect();
}

}  // namespace

ZullAuthClient::ZullAuthClient(std::shared_ptr<Networking::IClientSocket> connection)
    : ZullBaseClient(std::move(connection)) {}

// Joins system name and machine type, for example "Linux x86_64", and falls back to "Desktop" when
// uname fails.
std::string ZullAuthClient::DeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return "Desktop";
  return std::string(name.sysname) + " " + name.machine;
}

// Gathers what the server is told at log-in. With PublicIp unset, "IP" is still sent but empty; a
// 1920 by 1080 screen is sent as "1920x1080".
StringDictionary ZullAuthClient::LoginData(const std::string& userid, const std::string& playGamesID,
                                           const std::string& clientVersion,
                                           const std::string& clientVersionHash) {
  const auto& publicIp = AuthClientServices::Current().PublicIp;
  StringDictionary data;
  data.Set("userid", userid);
  data.Set("playGamesID", playGamesID);
  data.Set("version", clientVersion);
  data.Set("versionHash", clientVersionHash);
  data.Set("IP", publicIp ? publicIp() : std::string());
  data.Set("platform", DevicePlatform());
  data.Set("model", DeviceModel());
  data.Set("screenSize",
           std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()));
  return data;
}

void ZullAuthClient::AutoLogIn(const std::string& userid, const std::string& playGamesID,
                               const std::string& clientVersion, const std::string& clientVersionHash,
                               LoginCallback callback) {
  LogIn(LoginData(userid, playGamesID, clientVersion, clientVersionHash), std::move(callback));
}

// Works in three steps: check the connection, get the key, then send the encrypted data and judge
// the reply. The callback may run before this returns, as it does when there is no connection.
void ZullAuthClient::LogIn(const StringDictionary& data, LoginCallback callback) {
  // The key is requested for this connection and the message goes out on it, so one copy serves
  // both steps.
  Connection connection = connection_;
  if (!connection || !connection->IsConnected()) {
    callback(false, kNotConnected, std::nullopt);
    return;
  }
  // Set before the key request, whose callback may clear it. Until then CreatePlayer and Register
  // refuse to start.
  state_->isLoggingIn = true;
  std::weak_ptr<State> weak = state_;
  // Serialized now because data is a reference that may be gone when the key arrives.
  auto bytes = SerializationExtensions::ToBytes(data);
  Zull::Security().GetAesKey(
      [weak, connection, bytes = std::move(bytes),
       callback = std::move(callback)](const std::optional<std::string>& key) {
        auto state = weak.lock();
        // With the client's state gone there is nobody to log in, so the callback is dropped too.
        if (!state) return;
        if (!key) {
          // Without this, a failed key request would leave CreatePlayer and Register refused.
          state->isLoggingIn = false;
          const std::string text = "Failed to log in due to security issues";
          ShowFailure(text);
          callback(false, text, std::nullopt);
          return;
        }
        auto encrypted = Zull::Security().EncryptAES(bytes, *key);
        connection->SendMessage(
            ZullOpCodes::LogIn, std::move(encrypted),
            [weak, key = *key, callback](ResponseStatus status,
                                         const std::shared_ptr<IIncommingMessage>& response) {
              auto state = weak.lock();
              if (!state) return;
              // Cleared ahead of all the branches, so every outcome releases it and the callback
              // already sees the log-in as finished.
              state->isLoggingIn = false;
              // A Success status without a message has no document to read and drops through to
              // the failure handling below.
              if (status == ResponseStatus::Success && response) {
                // Logged in only once the document has been read: a reply that cannot be
                // read is a failed login, with the same retry as a server failure.
                auto player = ReadPlayer(*response, key, "Unreadable login reply: ");
                if (player) {
                  // Set before the callback, so code called from it finds the client logged in.
                  state->isLoggedIn = true;
                  callback(true, std::nullopt, std::move(player));
                  return;
                }
                const std::string text = "Unable to read the player data";
                ShowLoading(text, ConnectToRoot, "Retry");
                callback(false, text, std::nullopt);
                return;
              }
              // The callback gets this text in full on each failure below, while the overlay shows
              // a fixed or shortened one.
              const std::string text = ReplyText(response);
              if (status == ResponseStatus::OldVersion) {
                // Reconnecting would not help an outdated client, so the button opens the store
                // page instead.
                ShowLoading("Outdated game version", &ZullAuthClient::OpenNewVersionURL, "Get new version");
                callback(false, text, std::nullopt);
                return;
              }
              if (!IsKnown(status)) {
                // Whatever such a reply carries is no text for the player (it may be ciphertext).
                Vellgard::Log::Error("Log in failed with an unknown reply status " +
                                     std::to_string(static_cast<int32_t>(status)));
                ShowLoading("Unknown error", ConnectToRoot, "Retry");
                callback(false, text, std::nullopt);
                return;
              }
              // The match is on the server's exact wording. This case reconnects at once without
              // waiting for the player to press Retry; any other text is shown as a failure.
              if (text == "Already logged in") {
                Vellgard::Log::Error(text);
                ConnectToRoot();
              } else {
                ShowFailure(Readable(text));
              }
              callback(false, text, std::nullopt);
            });
      },
      connection);
}

// Creates an account and, on success, leaves the client logged in with the player document passed
// to the callback. It shares isLoggingIn with LogIn, so it is refused while a log-in runs.
void ZullAuthClient::CreatePlayer(LoginCallback callback) {
  if (state_->isLoggingIn) return callback(false, "Log in is already in progress", std::nullopt);
  if (state_->isLoggedIn) return callback(false, "Already logged in", std::nullopt);
  Connection connection = connection_;
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected, std::nullopt);
  state_->isLoggingIn = true;
  std::weak_ptr<State> weak = state_;
  Zull::Security().GetAesKey(
      [weak, connection, callback = std::move(callback)](const std::optional<std::string>& key) {
        auto state = weak.lock();
        if (!state) return;
        if (!key) {
          state->isLoggingIn = false;
          const std::string text = "Failed to create account due to security issues";
          ShowFailure(text);
          callback(false, text, std::nullopt);
          return;
        }
        // The request body is a single byte sent unencrypted; the key is kept for decrypting the
        // reply.
        connection->SendMessage(
            ZullOpCodes::CreateAccount, std::vector<uint8_t>{0},
            [weak, key = *key, callback](ResponseStatus status,
                                         const std::shared_ptr<IIncommingMessage>& response) {
              auto state = weak.lock();
              if (!state) return;
              state->isLoggingIn = false;
              // Failures of the reply go only to the callback here, without the overlay that LogIn
              // shows.
              if (status != ResponseStatus::Success || !response)
                return callback(false, ReplyText(response), std::nullopt);
              auto player = ReadPlayer(*response, key, "Unreadable account reply: ");
              if (!player) return callback(false, "Unable to read the player data", std::nullopt);
              state->isLoggedIn = true;
              callback(true, std::nullopt, std::move(player));
            });
      },
      connection);
}

// Registers an account but sets neither log-in flag: logging in afterwards is left to
// AuthenticationManagerLogIn. A null connection means the client's own.
void ZullAuthClient::Register(const StringDictionary& data, SuccessCallback callback, Connection connection) {
  if (!connection) connection = connection_;
  if (state_->isLoggingIn) return callback(false, "Log in is already in progress");
  if (state_->isLoggedIn) return callback(false, "Already logged in");
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected);
  std::weak_ptr<State> weak = state_;
  auto bytes = SerializationExtensions::ToBytes(data);
  // Copied out now for the log-in after the reply, when data may no longer exist.
  auto username = Entry(data, "username");
  auto password = Entry(data, "password");
  auto version = Entry(data, "version");
  Zull::Security().GetAesKey(
      [weak, connection, bytes = std::move(bytes), username, password, version,
       callback = std::move(callback)](const std::optional<std::string>& key) {
        if (!key) return callback(false, "Failed to register due to security issues");
        connection->SendMessage(
            ZullOpCodes::RegisterAccount, Zull::Security().EncryptAES(bytes, *key),
            [weak, username, password, version, callback](
                ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
              // A failure is reported even if the client's state has gone; success needs the
              // state, since it raises the registered event.
              if (status != ResponseStatus::Success) return callback(false, ReplyText(response));
              auto state = weak.lock();
              if (!state) return;
              // Order on success: listeners of registered, then the callback, then the log-in with
              // the same credentials.
              state->registered.Invoke();
              callback(true, std::nullopt);
              if (auto& logIn = AuthClientServices::Current().AuthenticationManagerLogIn)
                logIn(username, password, version);
            });
      },
      connection);
}

// LoggedOut is raised whether or not anybody was logged in, but the connection is renewed only
// after a real log-in.
void ZullAuthClient::LogOut(Connection connection) {
  if (!connection) connection = connection_;
  engine::Console::Warning("LogOUT");
  // Dropped before LoggedOut is raised, so its listeners do not find the old account.
  accountInfo_.reset();
  if (state_->isLoggedIn) {
    // Cleared before the event for the same reason; the reconnect comes last, after the listeners
    // have run.
    state_->isLoggedIn = false;
    LoggedOut.Invoke();
    if (connection && connection->IsConnected()) connection->Reconnect();
    return;
  }
  LoggedOut.Invoke();
}

void ZullAuthClient::ConfirmEmail(const std::string& code, SuccessCallback callback, Connection connection) {
  if (!connection) connection = connection_;
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected);
  // The code travels as its bare characters, with no length in front.
  connection->SendMessage(ZullOpCodes::ConfirmEmail, std::vector<uint8_t>(code.begin(), code.end()),
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullAuthClient::RequestEmailConfirmationCode(SuccessCallback callback, Connection connection) {
  if (!connection) connection = connection_;
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected);
  // The connection is tested first, so an offline client hears that it is not connected even when
  // it is also logged out.
  if (!state_->isLoggedIn) return callback(false, "You're not logged in");
  connection->SendMessage(ZullOpCodes::RequestEmailConfirmCode, std::vector<uint8_t>{},
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

// Has no log-in check, so it can be used by a player who cannot log in.
void ZullAuthClient::RequestPasswordReset(const std::string& email, SuccessCallback callback,
                                          Connection connection) {
  if (!connection) connection = connection_;
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected);
  connection->SendMessage(ZullOpCodes::PasswordResetCodeRequest,
                          std::vector<uint8_t>(email.begin(), email.end()),
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullAuthClient::ChangePassword(const PasswordChangeData& data, SuccessCallback callback,
                                    Connection connection) {
  if (!connection) connection = connection_;
  if (!connection || !connection->IsConnected()) return callback(false, kNotConnected);
  StringDictionary dictionary;
  dictionary.Set("email", data.Email);
  dictionary.Set("code", data.Code);
  // The new password travels under the key "password", not under its field name.
  dictionary.Set("password", data.NewPassword);
  connection->SendMessage(ZullOpCodes::PasswordChange, SerializationExtensions::ToBytes(dictionary),
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

// LogIn passes this as the overlay's button action, so it has to work without a client instance.
void ZullAuthClient::OpenNewVersionURL() {
  platform::UrlOpener().Open(platform::Config::Default().StorePageUrl());
}

}  // namespace Tessel::MasterServer
