#pragma once

#include <optional>

#include "game/maps/scene_ids.h"
#include "tessel/zull/modules/root/game_server_db_entry.h"

namespace Vellgard {

// The game server's own login record and scene.
class GameServerDataManager {
 public:
  static inline std::optional<Tessel::MasterServer::GameServerDbEntry> Data;
  static inline SCENE_IDS Scene = SCENE_IDS::Unset;
};

}  // namespace Vellgard
