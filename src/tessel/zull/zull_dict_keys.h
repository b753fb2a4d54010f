#pragma once

#include <string_view>

namespace Tessel::MasterServer {

// Keys of room, lobby and spawn property dictionaries.
struct ZullDictKeys {
  static constexpr std::string_view MaxPlayers = "zull.maxPlayers";
  static constexpr std::string_view RoomName = "zull.roomName";
  static constexpr std::string_view MapName = "zull.mapName";
  static constexpr std::string_view SceneName = "zull.sceneName";
  static constexpr std::string_view RoomId = "zull.roomId";
  static constexpr std::string_view RoomPassword = "zull.roomPsw";
  static constexpr std::string_view ExecutablePath = "zull.exePath";
  static constexpr std::string_view LobbyFactoryId = "zull.lobbyFactory";
  static constexpr std::string_view LobbyName = "zull.lobbyName";
  static constexpr std::string_view LobbyTeam = "zull.lobbyTeam";
  // The key named IsPublic has always held this text; servers read it so.
  static constexpr std::string_view IsPublic = "zull.isPrivate";
  static constexpr std::string_view Region = "zull.region";
};

}  // namespace Tessel::MasterServer
