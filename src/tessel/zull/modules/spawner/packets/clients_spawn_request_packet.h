#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// A client's request for a new game-server process.
class ClientsSpawnRequestPacket final : public Networking::SerializablePacket {
 public:
  std::string Region;
  std::optional<Networking::StringDictionary> Options;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
