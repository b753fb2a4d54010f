/*
 * Receives the changes of a joined lobby as callbacks. JoinedLobby calls Initialize when the
 * listener is set, then one of the other methods after it has handled a pushed message. Lobby data
 * is updated before the call, so a listener that reads the lobby sees the new state.
 */
#pragma once

#include <memory>
#include <string>

#include "tessel/zull/modules/lobbies/packets/lobby_chat_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"
#include "tessel/zull/modules/lobbies/packets/lobby_state.h"
#include "tessel/zull/modules/lobbies/packets/lobby_team_data.h"

namespace Tessel::MasterServer {

class JoinedLobby;

// Told about every change of one joined lobby (the lobby window).
class ILobbyListener {
 public:
  virtual ~ILobbyListener() = default;
  // Runs inside SetListener, after the listener has been stored.
  virtual void Initialize(const std::shared_ptr<JoinedLobby>& lobby) = 0;
  virtual void OnMemberPropertyChanged(const std::shared_ptr<LobbyMemberData>& member,
                                       const std::string& property, const std::string& value) = 0;
  virtual void OnMemberJoined(const std::shared_ptr<LobbyMemberData>& member) = 0;
  // The member has already been removed from the lobby's member map, but the object passed here is
  // still valid.
  virtual void OnMemberLeft(const std::shared_ptr<LobbyMemberData>& member) = 0;
  // HasLeft already returns true at this point.
  virtual void OnLobbyLeft() = 0;
  virtual void OnChatMessageReceived(const LobbyChatPacket& packet) = 0;
  virtual void OnLobbyPropertyChanged(const std::string& property, const std::string& value) = 0;
  virtual void OnMasterChanged(const std::string& masterUsername) = 0;
  virtual void OnMemberReadyStatusChanged(const std::shared_ptr<LobbyMemberData>& member, bool isReady) = 0;
  virtual void OnMemberTeamChanged(const std::shared_ptr<LobbyMemberData>& member,
                                   const std::shared_ptr<LobbyTeamData>& team) = 0;
  virtual void OnLobbyStatusTextChanged(const std::string& statusText) = 0;
  virtual void OnLobbyStateChange(LobbyState state) = 0;
};

}  // namespace Tessel::MasterServer
