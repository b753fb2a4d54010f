/*
 * Groups nine independent switches with their defaults: seven start on, while
 * StartGameWhenAllReady and KeepAliveWithZeroPlayers start off.
 */
#pragma once

namespace Tessel::MasterServer {

// The switches of a server lobby.
struct LobbyConfig {
  bool EnableTeamSwitching = true;
  bool PlayAgainEnabled = true;
  bool EnableReadySystem = true;
  bool AllowJoiningWhenGameIsLive = true;
  bool EnableGameMasters = true;
  bool StartGameWhenAllReady = false;
  bool EnableManualStart = true;
  bool KeepAliveWithZeroPlayers = false;
  bool AllowPlayersChangeLobbyProperties = true;
};

}  // namespace Tessel::MasterServer
