#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// What a master server tells another of a peer's account.
class PeerAccountInfoPacket final : public Networking::SerializablePacket {
 public:
  int32_t PeerId = 0;
  std::string Username;
  std::optional<Networking::StringDictionary> Properties;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
  std::string ToString() const;
};

}  // namespace Tessel::MasterServer
