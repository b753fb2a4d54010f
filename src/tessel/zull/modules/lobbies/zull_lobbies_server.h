/*
 * Declares a client whose queries come in pairs of overloads: one uses the connection given to the
 * constructor, the other a connection passed for that call. Answers arrive through callbacks, not
 * as return values.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// A game server's questions to the master about the lobby that started it.
class ZullLobbiesServer final : public ZullBaseClient {
 public:
  using LobbyMemberDataCallback = std::function<void(const std::shared_ptr<LobbyMemberData>& memberData,
                                                     const std::optional<std::string>& error)>;
  using LobbyInfoCallback = std::function<void(const std::shared_ptr<LobbyDataPacket>& info,
                                               const std::optional<std::string>& error)>;
  using ConnectionPtr = std::shared_ptr<Networking::IClientSocket>;

  explicit ZullLobbiesServer(ConnectionPtr connection);

  // On failure memberData is null and error holds the reply's text; on success error is nullopt.
  // Test one of them before using the data.
  void GetMemberData(int32_t lobbyId, int32_t peerId, LobbyMemberDataCallback callback);
  void GetMemberData(int32_t lobbyId, int32_t peerId, LobbyMemberDataCallback callback,
                     const ConnectionPtr& connection);
  void GetLobbyInfo(int32_t lobbyId, LobbyInfoCallback callback);
  // The connection passed here serves this one request and does not replace the stored one.
  void GetLobbyInfo(int32_t lobbyId, LobbyInfoCallback callback, const ConnectionPtr& connection);
};

}  // namespace Tessel::MasterServer
