#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/scene.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/network/root_master_server/room_key_packet.h"
#include "game/system/singleton.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/response_status.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace Vellgard {

// The way from the menu into a match: asks the root server for a game server on the
// selected map, keeps the room key it answers with, and asks for access to that room.
class ClientRequestsGameServer : public Singleton<ClientRequestsGameServer> {
 public:
  // Starts entering a match on PlayerAccount's selected map.
  virtual void RequestRooms();
  // The rooms client's answer: an access, or none and the error text.
  virtual void OnPassReceived(const std::shared_ptr<Tessel::MasterServer::RoomAccessPacket>& packet,
                              const std::optional<std::string>& errorMessage);
  // Asks for access to the stored room key's room; nothing before a key has arrived.
  void TryToConnect();

  const RoomKeyPacket& RoomKeyData() const { return roomKeyData_; }
  void SetRoomKeyData(RoomKeyPacket key) { roomKeyData_ = std::move(key); }
  bool SceneAssetBundleReady() const { return sceneAssetBundleReady; }

  // The root connection the request goes over; the root tier's unless replaced.
  void SetConnection(std::shared_ptr<IRootConnection> rootConnection) {
    connection = std::move(rootConnection);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameServerReply(Tessel::Networking::ResponseStatus status,
                         const std::shared_ptr<Tessel::Networking::IIncommingMessage>& reply,
                         const std::string& key);
  void OnSceneLoaded(engine::Scene& scene) const;

  std::shared_ptr<IRootConnection> connection;
  RoomKeyPacket roomKeyData_;
  bool sceneAssetBundleReady = false;
  engine::Subscription sceneLoadedToken_;
};

}  // namespace Vellgard
