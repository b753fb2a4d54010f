#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// How a game server describes its room to the master.
class RoomOptions final : public Networking::SerializablePacket {
 public:
  std::string Name = "Unnamed";
  std::string RoomIp;
  int32_t RoomPort = -1;
  bool IsPublic = false;
  // 0: no limit.
  int32_t MaxPlayers = 0;
  std::string Password;
  // Seconds a granted access stays valid until it is used.
  float AccessTimeoutPeriod = 10;
  bool AllowUsersRequestAccess = true;
  std::optional<Networking::StringDictionary> Properties;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
