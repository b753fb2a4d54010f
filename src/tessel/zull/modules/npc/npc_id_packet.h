#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// The id of one object.
class NPCIDPacket final : public Networking::SerializablePacket {
 public:
  std::int32_t ObjectID = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
