#include "replication/engine_entity_object.h"

namespace replication {

std::vector<EntityBehaviour*> EngineEntityObject::Behaviours() {
  engine::GameObject* object = object_.Get();
  if (object == nullptr) {
    return {};
  }
  return object->GetComponentsInChildren<EntityBehaviour>(true);
}

}  // namespace replication
