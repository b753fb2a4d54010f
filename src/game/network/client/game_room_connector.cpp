/*
 * Turns a granted room into a connection attempt, joining the room's address with the player's
 * identity and the room key's token before handing all of it to ConnectionToGameServer.
 */
#include "game/network/client/game_room_connector.h"

#include "game/network/client/client_requests_game_server.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/client/match_entry_failure.h"
#include "game/network/player_account.h"
#include "base/slog/log.h"

namespace Vellgard {

void GameRoomConnector::ConnectToGame(const Tessel::MasterServer::RoomAccessPacket& access) {
  auto* connection = ConnectionToGameServer::Instance().Get();
  auto* account = PlayerAccount::Instance().Get();
  auto* requests = ClientRequestsGameServer::Instance().Get();
  // All of these must exist before anything is dereferenced; if one is missing, the player sees
  // the failure overlay and no connection is tried.
  if (connection == nullptr || account == nullptr || account->PlayerData() == nullptr ||
      requests == nullptr) {
    Log::Error("No game server connection or player document to connect with", LogCategory::NETWORK_GS);
    ShowMatchEntryFailure("Unable to connect to gameserver");
    return;
  }
  const PlayerDbEntry& player = *account->PlayerData();
  // An absent name or token is passed on as an empty string.
  connection->ClientConnect(access.RoomIp, access.RoomPort, player.Name.value_or(""), player._id.ToString(),
                            requests->RoomKeyData().Token.value_or(""));
}

}  // namespace Vellgard
