#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// One lobby team: Name, MinPlayers, MaxPlayers, Properties.
class LobbyTeamData : public Networking::SerializablePacket {
 public:
  std::string Name;
  int32_t MinPlayers = 0;
  int32_t MaxPlayers = 0;
  std::optional<Networking::StringDictionary> Properties;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
