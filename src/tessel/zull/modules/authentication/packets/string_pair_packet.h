#pragma once

#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// Two texts, A then B.
class StringPairPacket final : public Networking::SerializablePacket {
 public:
  std::string A;
  std::string B;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
