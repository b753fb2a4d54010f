/*
 * Describes a lobby as the master sees it: identity, players, properties, teams, ready states and
 * game start. Players enter and leave as LobbyUserExtension objects, while per-player operations
 * take the LobbyMember that the GetMember lookups return. Refusable operations such as adding a
 * player, setting a property or joining a team answer with a bool. The GenerateLobbyData calls
 * turn the lobby into a packet, either for one user or in general.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"

namespace Tessel::MasterServer {

// Declarations are enough here, as both types appear only inside shared_ptr parameters and
// results.
class LobbyMember;
class LobbyUserExtension;

// A lobby on the master. The masters run elsewhere; nothing here implements it.
class ILobby {
 public:
  // Lets an implementation be destroyed correctly through a pointer to this interface.
  virtual ~ILobby() = default;
  virtual int32_t Id() const = 0;
  // Empty as long as the lobby has no type; LobbyFactoryAnonymous tests this before putting its
  // own id in.
  virtual const std::optional<std::string>& Type() const = 0;
  virtual void SetType(std::optional<std::string> type) = 0;
  virtual std::string GameIp() const = 0;
  virtual int32_t GamePort() const = 0;
  virtual int32_t MaxPlayers() const = 0;
  virtual std::string Name() const = 0;
  virtual void SetName(std::string name) = 0;
  virtual int32_t PlayerCount() const = 0;
  virtual Networking::StringDictionary GetPublicProperties(Networking::IPeer& peer) = 0;
  virtual engine::Event<ILobby&>& Destroyed() = 0;
  // The error text is an output parameter, so the caller must pass a string variable and not a
  // temporary.
  virtual bool AddPlayer(const std::shared_ptr<LobbyUserExtension>& playerExt, std::string& error) = 0;
  virtual void RemovePlayer(const std::shared_ptr<LobbyUserExtension>& playerExt) = 0;
  virtual bool SetProperty(const std::shared_ptr<LobbyUserExtension>& setter, const std::string& key,
                           const std::string& value) = 0;
  // Unlike the overload above, this one carries no setter, so an implementation cannot tell who
  // asked.
  virtual bool SetProperty(const std::string& key, const std::string& value) = 0;
  virtual std::shared_ptr<LobbyMember> GetMember(const std::shared_ptr<LobbyUserExtension>& playerExt) = 0;
  virtual std::shared_ptr<LobbyMember> GetMember(const std::string& username) = 0;
  virtual std::shared_ptr<LobbyMember> GetMemberByPeerId(int32_t peerId) = 0;
  virtual void SetReadyState(const std::shared_ptr<LobbyMember>& member, bool state) = 0;
  virtual bool SetPlayerProperty(const std::shared_ptr<LobbyMember>& player, const std::string& key,
                                 const std::string& value) = 0;
  virtual bool TryJoinTeam(const std::string& teamName, const std::shared_ptr<LobbyMember>& member) = 0;
  virtual std::shared_ptr<LobbyDataPacket> GenerateLobbyData(
      const std::shared_ptr<LobbyUserExtension>& user) = 0;
  virtual std::shared_ptr<LobbyDataPacket> GenerateLobbyData() = 0;
  virtual bool StartGameManually(const std::shared_ptr<LobbyUserExtension>& user) = 0;
  virtual void HandleChatMessage(const std::shared_ptr<LobbyMember>& member,
                                 const std::shared_ptr<Networking::IIncommingMessage>& message) = 0;
  virtual void HandleGameAccessRequest(const std::shared_ptr<Networking::IIncommingMessage>& message) = 0;
};

}  // namespace Tessel::MasterServer
