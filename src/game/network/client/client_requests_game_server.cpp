/*
 * Takes the player from the menu to a match in a chain of asynchronous steps. RequestRooms fetches
 * an AES key and sends the selected map to the root server; OnGameServerReply decrypts the room
 * key and stores it; TryToConnect asks for access to that room, and OnPassReceived handles the
 * result. Each callback looks the component up again through an engine::Ref before it goes on.
 * Most failures end the chain in ShowMatchEntryFailure, while a failed reply status shows its own
 * overlay.
 */
#include "game/network/client/client_requests_game_server.h"

#include "engine/exception.h"
#include "engine/scene_manager.h"
#include "game/client/analytics_manager.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/client/custom_entity_pool.h"
#include "game/network/client/match_entry_failure.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/services/i_loading_overlay.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "tessel/demos/common/room_connector.h"
#include "tessel/logging/logs.h"
#include "tessel/networking/utils/conversion/endian_bit_converter.h"
#include "tessel/ui_samples/dialog_box_data.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_event_names.h"

namespace Vellgard {
namespace {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::ResponseStatus;

// The map's enum name; a value outside the enum reads as its number.
std::string SceneName(std::int32_t id) { return EnumExt::NameOf(static_cast<SCENE_IDS>(id)); }

constexpr const char* kNotLoggedIn = "User not logged in";
constexpr const char* kNoKey = "Failed to get game server due to security issues";
constexpr const char* kNoConnector =
    "Failed to connect to game server. No Game Connector was found in the scene";

}  // namespace

// Wraps the root tier's connection and security. It overwrites the member, so a replacement given
// to SetConnection has to come after Awake.
void ClientRequestsGameServer::Awake() {
  SingleZull& root = DynamicZull::Root();
  connection = std::make_shared<ZullRootConnection>(root.Connection, root.Security);
}

void ClientRequestsGameServer::OnDestroy() {
  sceneLoadedToken_.Reset();
  Log::Warn("ClientRequestsGameServer destroyed.", LogCategory::SYSTEM);
}

void ClientRequestsGameServer::RequestRooms() {
  Log::Info("Client request rooms", LogCategory::NETWORK_DATA);
  LoadingOverlay::Get().Show("Requesting room GS", "Retry", {});
  CustomEntityPool::ResetPool();
  // Checked before the key is requested, so a player who is not logged in causes no traffic to the
  // root server.
  if (!DynamicZull::Root().Client->Auth->IsLoggedIn()) {
    Log::Error(kNotLoggedIn, LogCategory::NETWORK_DATA);
    ShowMatchEntryFailure(kNotLoggedIn);
    return;
  }
  engine::Ref<ClientRequestsGameServer> self(this);
  // Held weakly, so a pending key request does not keep the connection alive. If the connection
  // was replaced and released in the meantime, the request ends without a message.
  std::weak_ptr<IRootConnection> weakConnection = connection;
  connection->GetAesKey([self, weakConnection](const std::optional<std::string>& key) {
    auto* requests = self.Get();
    auto root = weakConnection.lock();
    if (requests == nullptr || !root) return;
    if (!key) {
      Log::Error(kNoKey, LogCategory::NETWORK_DATA);
      ShowMatchEntryFailure(kNoKey);
      return;
    }
    auto* account = PlayerAccount::Instance().Get();
    // Without an account there is no selection to read, and Valhalla is requested.
    const SCENE_IDS map = account != nullptr ? account->MapSelected() : SCENE_IDS::Valhalla;
    if (auto* analytics = AnalyticsManager::Instance().Get()) analytics->LogLevelRequested(map);
    Log::Info("Requesting map: " + SceneName(static_cast<std::int32_t>(map)));
    // The payload is the map id alone as four big-endian bytes; an id of 3 travels as 00 00 00 03.
    root->SendMessage(
        static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_REQUESTS_GAME_SERVER),
        Tessel::Networking::EndianBitConverter::Big().GetBytes(static_cast<std::int32_t>(map)),
        [self, key = *key](ResponseStatus status, const std::shared_ptr<IIncommingMessage>& reply) {
          if (auto* r = self.Get()) r->OnGameServerReply(status, reply, key);
        });
  });
}

void ClientRequestsGameServer::OnGameServerReply(ResponseStatus status,
                                                 const std::shared_ptr<IIncommingMessage>& reply,
                                                 const std::string& key) {
  Log::Info("Received response from the root master server:", LogCategory::NETWORK_DATA);
  if (status != ResponseStatus::Success) {
    // A time-out carries our peer's own "Time out" message; a send that never left carries none.
    const std::string text = reply ? reply->AsString() : std::string();
    Log::Error("Special Error: '" + text + "'", LogCategory::NETWORK_DATA);
    // The text may be empty when no reply came. The button only closes the overlay and logs; it
    // does not send the request again.
    LoadingOverlay::Get().Show(text, "Retry", [] {
      LoadingOverlay::Get().Hide();
      Log::Error("Unable to get in a game server");
    });
    return;
  }
  // Read into a local first, so that a reply which fails halfway leaves the stored room key as it
  // was.
  RoomKeyPacket received;
  try {
    // Thrown inside the try, so a missing reply takes the same path as one that cannot be
    // decrypted or read.
    if (!reply) throw engine::InvalidOperationException("The reply carries no data");
    Tessel::Networking::SerializablePacket::FromBytes(connection->DecryptAES(reply->AsBytes(), key),
                                                      received);
  } catch (const std::exception& e) {
    Log::Error("Unreadable room key", e, LogCategory::NETWORK_DATA);
    ShowMatchEntryFailure(RootRequest::kInvalidReplyText);
    return;
  }
  roomKeyData_ = std::move(received);
  // Opens the gate in TryToConnect, and is therefore set after the key is stored and before the
  // call below.
  sceneAssetBundleReady = true;
  // Drops the subscription of an earlier match, so that entering a second one does not leave two
  // handlers on sceneLoaded.
  sceneLoadedToken_.Reset();
  engine::Ref<ClientRequestsGameServer> self(this);
  sceneLoadedToken_ = engine::SceneManager::sceneLoaded.Add([self](engine::Scene& scene) {
    if (auto* r = self.Get()) r->OnSceneLoaded(scene);
  });
  Log::Info("LOADING SCENE: " + SceneName(roomKeyData_.SceneID));
  TryToConnect();
}

// Only logs; loading a scene with another name is ignored, and the connection does not wait for
// this event.
void ClientRequestsGameServer::OnSceneLoaded(engine::Scene& scene) const {
  if (scene.name() == SceneName(roomKeyData_.SceneID))
    Log::Info("Activating scene: " + scene.name(), LogCategory::SCENES);
}

void ClientRequestsGameServer::TryToConnect() {
  // The flag is never cleared in this class, so a later call asks again for the room stored last.
  // SetRoomKeyData alone does not set it, and a key given that way before any server reply starts
  // nothing.
  if (!sceneAssetBundleReady) return;
  LoadingOverlay::Get().Show("Getting access to game server " + SceneName(roomKeyData_.SceneID), "Retry", {});
  engine::Ref<ClientRequestsGameServer> self(this);
  DynamicZull::Root().Client->Rooms->GetAccess(
      roomKeyData_.RoomID, [self](const std::shared_ptr<Tessel::MasterServer::RoomAccessPacket>& access,
                                  const std::optional<std::string>& error) {
        if (auto* r = self.Get()) r->OnPassReceived(access, error);
      });
}

void ClientRequestsGameServer::OnPassReceived(
    const std::shared_ptr<Tessel::MasterServer::RoomAccessPacket>& packet,
    const std::optional<std::string>& errorMessage) {
  Log::Info("OnPassReceived");
  // A null packet is the sign of failure, and the error text may be missing even then, hence the
  // fallback. The text goes to the dialog event as well as to the match entry failure.
  if (!packet) {
    const std::string text = errorMessage.value_or("Unknown Error");
    Tessel::MasterServer::Zull::Events().Fire(Tessel::MasterServer::ZullEventNames::ShowDialogBox,
                                              Tessel::MasterServer::DialogBoxData::CreateError(text));
    Tessel::Logs::Error(text);
    ShowMatchEntryFailure(text);
    return;
  }
  ClientRequestsMasterServer::EnterGame();
  Log::Info("Client obtained access to a game server " + std::to_string(packet->RoomPort) + " (room " +
                std::to_string(packet->RoomId) + ")",
            LogCategory::NETWORK_DATA);
  Log::Info("Unloading client scene", LogCategory::ASSET_DATA);
  // The rooms client hands the access to the scene's connector next; without one nothing follows.
  if (Tessel::MasterServer::RoomConnector::Instance() == nullptr) {
    Log::Error(kNoConnector, LogCategory::NETWORK_GS);
    ShowMatchEntryFailure(kNoConnector);
  }
}

}  // namespace Vellgard
