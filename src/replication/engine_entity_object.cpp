#include "replication/engine_entity_object.h"

namespace replication {

BehaviourList EngineEntityObject::Behaviours() {
  engine::GameObject* object = object_.Get();
  if (object == nullptr) return {};
  // Every callback of every entity asks, every frame: walk the tree only after it changed.
  if (cachedVersion_ != engine::GameObject::StructureVersion() || cachedFor_ != object) {
    cached_ = BehaviourList(std::make_shared<const std::vector<EntityBehaviour*>>(
        object->GetComponentsInChildren<EntityBehaviour>(true)));
    cachedVersion_ = engine::GameObject::StructureVersion();
    cachedFor_ = object;
  }
  return cached_;
}

}  // namespace replication
