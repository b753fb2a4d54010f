#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "replication/engine_entity_object.h"
#include "replication/entity_pool.h"

namespace replication {

// The entity pool over engine objects: each template id names a prefab, which is
// instantiated for a new entity and destroyed when the entity goes. Games derive from it
// to recycle objects.
class EnginePrefabPool : public IEntityPool {
 public:
  void RegisterPrefab(int32_t templateId, engine::Ref<engine::GameObject> prefab);
  // The prefab of a template id; throws KeyNotFoundException when none is registered (or
  // it was destroyed).
  engine::GameObject& LoadPrefab(int32_t templateId) const;

  const EntityTemplate& LoadTemplate(int32_t templateId) override;
  std::unique_ptr<EntityObject> Instantiate(int32_t templateId, Vector3 position,
                                            Quaternion rotation) override;
  void Destroy(std::unique_ptr<EntityObject> object) override;

 protected:
  // A new copy of the prefab, placed.
  engine::GameObject& MakeFromPrefab(int32_t templateId, Vector3 position, Quaternion rotation) const;

 private:
  struct Prefab {
    int32_t Id;
    engine::Ref<engine::GameObject> Object;
    EntityTemplate Template;
  };
  std::vector<Prefab> prefabs_;
};

}  // namespace replication
