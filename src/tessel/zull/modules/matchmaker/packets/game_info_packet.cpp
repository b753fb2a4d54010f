/*
 * Renders a game listing as one line of text.
 */
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"

namespace Tessel::MasterServer {

namespace {

std::string TypeName(GameInfoType type) {
  switch (type) {
    case GameInfoType::Unknown:
      return "Unknown";
    case GameInfoType::Room:
      return "Room";
    case GameInfoType::Lobby:
      return "Lobby";
  }
  // Reached for a number that has no enumerator, which an int32 enum can hold: a type of 7 is
  // printed as "7".
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

std::string GameInfoPacket::ToString() const {
  return "[GameInfo: id: " + std::to_string(Id) + ", address: " + Address +
         ", players: " + std::to_string(OnlinePlayers) + "/" + std::to_string(MaxPlayers) +
         ", type: " + TypeName(Type) + "]";
}

}  // namespace Tessel::MasterServer
