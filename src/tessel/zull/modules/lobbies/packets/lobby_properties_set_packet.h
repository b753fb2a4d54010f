#pragma once

#include <cstdint>
#include <optional>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// New values for a lobby's properties: LobbyId, Properties.
class LobbyPropertiesSetPacket final : public Networking::SerializablePacket {
 public:
  int32_t LobbyId = 0;
  std::optional<Networking::StringDictionary> Properties;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
