#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// How a game server describes its room to the master.
class RoomOptions final : public Networking::Packet<RoomOptions> {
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

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Name, RoomIp, RoomPort, IsPublic, MaxPlayers, Password, AccessTimeoutPeriod, AllowUsersRequestAccess,
       Properties);
  }
};

}  // namespace Tessel::MasterServer
