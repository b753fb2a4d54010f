/*
 * Fills the package's AuthClientServices table with game functions and decodes the player document
 * of a login reply. The lambdas resolve the overlay, connection component and manager at call
 * time, and the two singleton calls do nothing while their instance is absent.
 */
#include "game/network/master_server_generic/auth_client_game_services.h"

#include <exception>

#include "game/get_external_ip_address.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/services/i_loading_overlay.h"
#include "tessel/zull/modules/authentication/auth_client_services.h"

namespace Vellgard {

std::shared_ptr<PlayerDbEntry> ReadPlayerDocument(std::span<const uint8_t> bytes) {
  auto player = std::make_shared<PlayerDbEntry>();
  // Fills the fresh object in place; an exception from here passes to the caller, and the
  // half-read object is freed with its pointer.
  Tessel::Networking::SerializablePacket::FromBytes(bytes, *player);
  return player;
}

void InstallAuthClientServices() {
  auto& services = Tessel::MasterServer::AuthClientServices::Current();
  // Decides by parsing the whole document and dropping the result, so a check costs as much as a
  // read. Exceptions not derived from std::exception still escape.
  services.IsPlayerData = [](std::span<const uint8_t> bytes) {
    try {
      ReadPlayerDocument(bytes);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  services.ShowLoading = [](const std::string& text, std::function<void()> retry,
                            const std::string& retryText) {
    // The overlay takes the button text before the action, the reverse of this lambda's
    // parameters.
    LoadingOverlay::Get().Show(text, retryText, std::move(retry));
  };
  services.ConnectToRootMasterServer = [] {
    if (auto* connection = DynamicConnectionToMaster::Instance().Get())
      connection->ConnectToRootMasterServer();
  };
  services.AuthenticationManagerLogIn = [](const std::optional<std::string>& uname,
                                           const std::optional<std::string>& pass,
                                           const std::optional<std::string>& version) {
    if (auto* manager = AuthenticationManager::Instance().Get())
      manager->LogIn(uname, pass, version, nullptr);
  };
  services.PublicIp = [] { return GetExternalIPAddress::IP; };
}

}  // namespace Vellgard
