/*
 * Holds the full picture of a lobby that a successful join reply is read into, together with its
 * wire layout. One Fields template serves both directions, with the archive deciding whether
 * values are written or read. Members and teams are held by shared pointer, so the packet hands
 * the archive its own virtual factories for making them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"
#include "tessel/zull/modules/lobbies/packets/lobby_property_data.h"
#include "tessel/zull/modules/lobbies/packets/lobby_state.h"
#include "tessel/zull/modules/lobbies/packets/lobby_team_data.h"

namespace Tessel::MasterServer {

using LobbyMembers = Utils::OrderedMap<std::string, std::shared_ptr<LobbyMemberData>>;
using LobbyTeams = Utils::OrderedMap<std::string, std::shared_ptr<LobbyTeamData>>;

// The whole lobby as one member sees it. AdditionalData travels after MaxPlayers, before
// the members; everything else in declaration order.
class LobbyDataPacket : public Networking::Packet<LobbyDataPacket> {
 public:
  MasterServer::LobbyState LobbyState = MasterServer::LobbyState::Preparations;
  std::string LobbyType;
  std::string StatusText;
  std::string GameMaster;
  std::string CurrentUserUsername;
  int32_t LobbyId = 0;
  std::optional<std::string> LobbyName;
  std::optional<Networking::StringDictionary> LobbyProperties;
  int32_t MaxPlayers = 0;
  LobbyMembers Players;
  LobbyTeams Teams;
  // Must be there when the packet is written.
  std::optional<std::vector<LobbyPropertyData>> Controls;
  // An empty block reads back as missing.
  std::optional<std::vector<uint8_t>> AdditionalData;
  bool EnableManualStart = false;
  bool EnableReadySystem = false;
  bool EnableTeamSwitching = false;

  template <class Archive>
  void Fields(Archive& ar) {
    // Only writing demands Controls. When reading, the list is still missing at this point and is
    // filled by the call below.
    if (Archive::Writing && !Controls)
      throw engine::ArgumentNullException("Value cannot be null. (Parameter 'Controls')");
    // The argument order is the wire order, so both ends must agree on it; it is not the
    // declaration order.
    ar(LobbyState, LobbyType, StatusText, GameMaster, CurrentUserUsername, LobbyId, LobbyName,
       LobbyProperties, MaxPlayers, AdditionalData,
       Networking::MadeBy(Players, [this] { return CreateLobbyMemberData(); }),
       Networking::MadeBy(Teams, [this] { return CreateTeamData(); }), Controls, EnableManualStart,
       EnableReadySystem, EnableTeamSwitching);
  }

  // Called through this from Fields, so an override in a derived packet takes effect there.
  virtual std::shared_ptr<LobbyMemberData> CreateLobbyMemberData();
  virtual std::shared_ptr<LobbyTeamData> CreateTeamData();
};

}  // namespace Tessel::MasterServer
