#pragma once

#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// One lobby member as the members see it. Travels as Properties, IsReady, Username, Team.
class LobbyMemberData : public Networking::SerializablePacket {
 public:
  std::string Username;
  std::optional<Networking::StringDictionary> Properties;
  bool IsReady = false;
  // The name of the member's team.
  std::string Team;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
