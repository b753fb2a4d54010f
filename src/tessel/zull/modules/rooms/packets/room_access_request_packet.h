#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// A client's request for access to a room.
class RoomAccessRequestPacket final : public Networking::SerializablePacket {
 public:
  int32_t RoomId = 0;
  std::string Password;
  std::optional<Networking::StringDictionary> Properties;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
