/*
 * Keeps the client connected and logged in to the root server. A new connection first goes through
 * the game service sign-in, which comes back to TryLoginToRoot; the login then brings the player
 * document, which is stored in PlayerAccount before the character screen opens. A connection lost
 * without a logout starts a new connection attempt, and its success runs the same login path
 * again.
 */
#include "game/network/client/client_requests_master_server.h"

#include <cstdint>
#include <vector>

#include "base/slog/log.h"
#include "game/client/current_client_version.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/master_server_generic/auth_client_game_services.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_match_world.h"

namespace Vellgard {

// The handlers hold a Ref and check it, so an event that still reaches them after the component is
// gone does nothing.
void ClientRequestsMasterServer::Start() {
  engine::Ref<ClientRequestsMasterServer> self(this);
  connectedToken_ = DynamicConnectionToMaster::OnConnectedToRootMaster.Add([self] {
    if (auto* c = self.Get()) c->OnConnectedToRootMaster();
  });
  disconnectedToken_ = DynamicConnectionToMaster::OnDisconnectedFromRootMaster.Add([self] {
    if (auto* c = self.Get()) c->OnDisconnectedFromRoot();
  });
}

void ClientRequestsMasterServer::OnDestroy() {
  connectedToken_.Reset();
  disconnectedToken_.Reset();
}

void ClientRequestsMasterServer::ConnectToRoot() {
  LoadingOverlay::Get().Show("Connecting with the gods", "Retry", {});
  if (auto* connection = DynamicConnectionToMaster::Instance().Get()) connection->ConnectToRootMasterServer();
}

void ClientRequestsMasterServer::OnConnectedToRootMaster() {
  // Login calls TryLoginToRoot itself once the sign-in has answered or timed out. Calling it here
  // as well would log in twice, so the direct call is only for when no manager exists.
  if (auto* services = GameServicesManager::Instance().Get()) {
    services->Login();
  } else {
    TryLoginToRoot();
  }
}

// Gathers what identifies the player and the client build. A missing account or version object
// gives empty strings instead of stopping the login. The service's user id is read at this point,
// after the sign-in attempt, so that a fresh sign-in is included.
void ClientRequestsMasterServer::TryLoginToRoot() {
  auto* account = PlayerAccount::Instance().Get();
  const std::string id = account ? account->PlayerID() : std::string();
  const std::string playGamesID = GameServicesManager::Service().UserId();
  auto* version = CurrentClientVersion::Instance().Get();
  AutoLogin(id, playGamesID, version ? version->Version() : std::string(),
            version ? version->VersionHash() : std::string());
}

void ClientRequestsMasterServer::AutoLogin(const std::string& id, const std::string& playGamesID,
                                           const std::string& clientVersion,
                                           const std::string& clientVersionHash) {
  LoadingOverlay::Get().Show("AutoLogging in", "Retry", {});
  engine::Ref<ClientRequestsMasterServer> self(this);
  DynamicZull::Root().Client->Auth->AutoLogIn(id, playGamesID, clientVersion, clientVersionHash,
                                              [self](bool successful, const std::optional<std::string>&,
                                                     std::optional<std::vector<uint8_t>> playerData) {
                                                // A failure has its overlay from the account client already;
                                                // a success brings bytes that the account client has checked
                                                // read as a document.
                                                if (!successful || !playerData) return;
                                                if (auto* c = self.Get())
                                                  c->OnPlayerLoadedDone(ReadPlayerDocument(*playerData));
                                              });
}

void ClientRequestsMasterServer::OnPlayerLoadedDone(std::shared_ptr<PlayerDbEntry> playerData) {
  LoadingOverlay::Get().Hide();
  // Set before the character screen is shown, so that a screen reading PlayerAccount finds the new
  // document and not the previous one.
  if (auto* account = PlayerAccount::Instance().Get()) account->SetPlayer(std::move(playerData));
  CharacterScreen::Get().Show(true);
}

void ClientRequestsMasterServer::OnDisconnectedFromRoot() {
  auto* manager = AuthenticationManager::Instance().Get();
  // A deliberate logout also ends in this event, and reconnecting would undo it. Without an
  // AuthenticationManager the loss counts as unintended.
  if (manager != nullptr && manager->IsLoggedOut(MasterServerType::Root)) {
    Log::Info("Disconnected from root intended, no reconnection needed.");
    return;
  }
  Log::Error("Client disconnected from ROOT and reconnecting!");
  LoadingOverlay::Get().Show("Disconnected.\nReconnecting", "Retry", {});
  ConnectToRoot();
}

void ClientRequestsMasterServer::LeaveGame() {
  // Set before the disconnect, so that code running during it already sees the game as left.
  // DisconnectGameServers may be empty, in which case only the flag and the camera change.
  leftGame_ = true;
  if (DisconnectGameServers) DisconnectGameServers();
  MatchWorld::Get().DisableCamera();
}

}  // namespace Vellgard
