#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// Who presented a valid access token.
class UsernameAndPeerIdPacket final : public Networking::SerializablePacket {
 public:
  std::string Username;
  int32_t PeerId = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
