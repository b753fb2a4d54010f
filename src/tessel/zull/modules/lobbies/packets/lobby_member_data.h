#pragma once

#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// One lobby member as the members see it. Travels as Properties, IsReady, Username, Team.
class LobbyMemberData : public Networking::Packet<LobbyMemberData> {
 public:
  std::string Username;
  std::optional<Networking::StringDictionary> Properties;
  bool IsReady = false;
  // The name of the member's team.
  std::string Team;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Properties, IsReady, Username, Team);
  }
};

}  // namespace Tessel::MasterServer
