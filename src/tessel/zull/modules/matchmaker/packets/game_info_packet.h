#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_type.h"

namespace Tessel::MasterServer {

// One game a master server lists.
class GameInfoPacket final : public Networking::Packet<GameInfoPacket> {
 public:
  std::string Address;
  // Room id for a room, lobby id for a lobby.
  int32_t Id = 0;
  GameInfoType Type = GameInfoType::Unknown;
  std::string Name;
  bool IsPasswordProtected = false;
  int32_t MaxPlayers = 0;
  int32_t OnlinePlayers = 0;
  std::optional<Networking::StringDictionary> Properties;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Address, Id, Type, Name, IsPasswordProtected, MaxPlayers, OnlinePlayers, Properties);
  }
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
