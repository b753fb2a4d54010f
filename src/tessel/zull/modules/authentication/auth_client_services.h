#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Tessel::MasterServer {

// What the account client needs of the game above the package: the check that decrypted
// bytes are a player document, the loading overlay, the root tier's reconnection, the account manager's
// log-in line and the public address. The game sets them at start; unset ones do nothing.
struct AuthClientServices {
  // Whether the bytes read as a player document. Unset, no reply logs in.
  std::function<bool(std::span<const uint8_t> bytes)> IsPlayerData;
  std::function<void(const std::string& text, std::function<void()> retryAction,
                     const std::string& retryText)>
      ShowLoading;
  std::function<void()> ConnectToRootMasterServer;
  std::function<void(const std::optional<std::string>& username, const std::optional<std::string>& password,
                     const std::optional<std::string>& version)>
      AuthenticationManagerLogIn;
  std::function<std::string()> PublicIp;

  static AuthClientServices& Current();
};

}  // namespace Tessel::MasterServer
