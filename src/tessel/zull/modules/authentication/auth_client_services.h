#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Vellgard {
class PlayerDbEntry;
}

namespace Tessel::MasterServer {

// What the account client needs of the game above the package: the player document's
// reader, the loading overlay, the root tier's reconnection, the account manager's log-in
// line and the public address. The game sets them at start; unset ones do nothing.
struct AuthClientServices {
  // Reads a player document; throws on bytes that are not one.
  std::function<std::shared_ptr<Vellgard::PlayerDbEntry>(std::span<const uint8_t> bytes)> ReadPlayerData;
  std::function<void(const std::string& text, std::function<void()> retryAction, const std::string& retryText)>
      ShowLoading;
  std::function<void()> ConnectToRootMasterServer;
  std::function<void(const std::optional<std::string>& username, const std::optional<std::string>& password,
                     const std::optional<std::string>& version)>
      AuthenticationManagerLogIn;
  std::function<std::string()> PublicIp;

  static AuthClientServices& Current();
};

}  // namespace Tessel::MasterServer
