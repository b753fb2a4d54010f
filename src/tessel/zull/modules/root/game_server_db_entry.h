#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"
#include "tessel/utils/document_id.h"

namespace Tessel::MasterServer {

// The login record of one game server for one scene, with its player limit.
class GameServerDbEntry : public Networking::Packet<GameServerDbEntry> {
 public:
  Utils::DocumentId _id;
  std::int32_t SceneID = 0;
  std::optional<std::string> Username;
  std::optional<std::string> Password;
  std::int32_t MaxPlayers = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(_id, SceneID, Username, Password, MaxPlayers);
  }
};

}  // namespace Tessel::MasterServer
