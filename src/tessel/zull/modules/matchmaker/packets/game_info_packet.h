#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_type.h"

namespace Tessel::MasterServer {

// One game a master server lists.
class GameInfoPacket final : public Networking::SerializablePacket {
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

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
