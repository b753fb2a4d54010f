#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A non-player character's behaviour code and its settings.
class NPCBrainDbEntry final : public Networking::SerializablePacket {
 public:
  std::int32_t BrainID = 0;
  std::int32_t BrainType = 0;
  std::optional<std::string> BrainCode;
  std::optional<std::string> BrainConfig;

  NPCBrainDbEntry GetCopy() const;
  std::string ToString() const;
  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
