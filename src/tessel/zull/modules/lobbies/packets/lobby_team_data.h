/*
 * Describes one team within a lobby's data, with Fields fixing the order of its values. The class
 * is open to derivation, matching the virtual factory through which LobbyDataPacket creates its
 * teams.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// One lobby team: Name, MinPlayers, MaxPlayers, Properties.
class LobbyTeamData : public Networking::Packet<LobbyTeamData> {
 public:
  std::string Name;
  int32_t MinPlayers = 0;
  int32_t MaxPlayers = 0;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Name, MinPlayers, MaxPlayers, Properties);
  }
};

}  // namespace Tessel::MasterServer
