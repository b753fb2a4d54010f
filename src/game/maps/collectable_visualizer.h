#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"
#include "game/services/collectable_collision_result.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Shows collectables with pooled objects made from one template, as its own children.
class CollectableVisualizer final : public Singleton<CollectableVisualizer> {
 public:
  engine::Ref<engine::GameObject> collectableTemplate;

  // An object showing the kind, active; the caller places it (the position is not used).
  engine::GameObject& Create(CollectableCollisionResult kind, engine::Vector2 position);
  void Destroy(engine::GameObject& shown);
  void DestroyAll();
  // The flooding serpent asks for it; collectables in water stay.
  void DestroyCollectiblesInWater() {}
  static bool IsCollidingWithSomething(engine::Vector2 point, float radius);

  std::size_t ShownCount() const { return activeObjects_.size(); }
  std::size_t PooledCount() const { return pool_.size(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> pool_;
  std::vector<engine::Ref<engine::GameObject>> activeObjects_;
};

}  // namespace Vellgard
