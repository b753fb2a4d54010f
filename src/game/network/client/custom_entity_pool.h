#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "replication/engine_entity_pool.h"

namespace Vellgard {

// The client's entity pool: other players' objects are parked off screen when their entity
// goes and handed out again for the next player the game server announces; the local
// player's object and every non-player object are made and destroyed normally.
class CustomEntityPool : public replication::EnginePrefabPool {
 public:
  // Parked player objects, oldest first. Shared by every pool instance, so they outlive the
  // pool installed for one match.
  static inline std::vector<engine::Ref<engine::GameObject>> pool;
  // The objects made for entities other than server-announced players.
  static inline std::vector<engine::Ref<engine::GameObject>> nonPooledGOs;

  bool poolingEnabled = true;

  std::unique_ptr<replication::EntityObject> Instantiate(int32_t templateId, replication::Vector3 position,
                                                         replication::Quaternion rotation) override;
  void Destroy(std::unique_ptr<replication::EntityObject> object) override;

  // Destroys every parked object; called at the start of every match request.
  static void ResetPool();

 private:
  engine::GameObject& TakeOrMakePlayer(replication::Vector3 position, replication::Quaternion rotation);
  static void Park(engine::GameObject& player);
};

}  // namespace Vellgard
