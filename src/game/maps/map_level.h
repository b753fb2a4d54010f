/*
 * Keeps two kinds of data for the running map: settings with defaults, and values that Start works
 * out from them. The spawn lists and the start time mean nothing until Start has run, and both the
 * random spawn position and the end-of-game report depend on them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ref.h"
#include "engine/transform.h"
#include "game/maps/scene_ids.h"
#include "game/system/singleton.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

class RandomVisualObjects;

// The map scene's own settings and the match's start time on this client.
class MapLevel final : public Singleton<MapLevel> {
 public:
  SCENE_IDS sceneID = SCENE_IDS::Unset;
  float mapSize = 30.0F;
  int collectibleCollisionMask = 0;
  bool drowningEnabled = false;
  bool burningEnabled = false;
  // The children of this transform are the spawn points, not the transform itself. The boss root
  // below works the same way but may be left empty.
  engine::Ref<engine::Transform> playerSpawnPointRootT;
  engine::Ref<engine::Transform> bossSpawnPointRootT;
  engine::Ref<RandomVisualObjects> randomVisualObjects;
  std::int32_t minPlayerCount = 10;
  std::int32_t maxPlayerCount = 100;
  bool instantPlayerSpawn = false;
  bool teamMode = false;

  // Start appends to these lists in child order.
  std::vector<engine::Ref<engine::Transform>> BossSpawnPoints;
  std::vector<engine::Ref<engine::Transform>> PlayerSpawnPoints;
  // Taken in UTC, and compared with UTC when the game ends.
  Tessel::Utils::DateTime TimeStarted;

  float MapSize() const { return mapSize; }
  bool DrowningEnabled() const { return drowningEnabled; }
  bool BurningEnabled() const { return burningEnabled; }
  std::int32_t MinPlayerCount() const { return minPlayerCount; }
  std::int32_t MaxPlayerCount() const { return maxPlayerCount; }
  bool InstantPlayerSpawn() const { return instantPlayerSpawn; }
  bool TeamMode() const { return teamMode; }
  int CollectibleCollisionMask() const { return collectibleCollisionMask; }

  // Analytics of the end of this map: abandoned, or died.
  void OnGameEnded(bool abandoned);
  // Gives the origin when there is no spawn point to choose.
  engine::Vector3 GetRandomSpawnPositionForPlayer();
  // Logs and quits the application.
  static void TotalGameOver();

 protected:
  void Start() override;
};

}  // namespace Vellgard
