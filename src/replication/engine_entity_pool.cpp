/*
 * Maps template ids to engine prefabs and turns them into placed scene objects wrapped as entity
 * objects. Instantiate goes through LoadTemplate to the factory stored at registration, which
 * calls back into MakeFromPrefab and finds the prefab again by id. A prefab must therefore be
 * registered, and still exist, when an entity is made.
 */
#include "replication/engine_entity_pool.h"

#include "engine/exception.h"
#include "engine/objects.h"
#include "engine/transform.h"

namespace replication {

void EnginePrefabPool::RegisterPrefab(int32_t templateId, engine::Ref<engine::GameObject> prefab) {
  // The factory captures this pool, so it must not be called after the pool is gone, even through
  // a copy of the template.
  EntityTemplate entry{
      templateId, [this, templateId](Vector3 position, Quaternion rotation) {
        return std::make_unique<EngineEntityObject>(MakeFromPrefab(templateId, position, rotation));
      }};
  // An id already present is replaced in place, which keeps one entry per id.
  for (auto& p : prefabs_) {
    if (p.Id == templateId) {
      p.Object = prefab;
      p.Template = std::move(entry);
      return;
    }
  }
  prefabs_.push_back(Prefab{templateId, prefab, std::move(entry)});
}

engine::GameObject& EnginePrefabPool::LoadPrefab(int32_t templateId) const {
  for (const auto& p : prefabs_) {
    if (p.Id == templateId && p.Object.Get() != nullptr) {
      return *p.Object.Get();
    }
  }
  throw engine::KeyNotFoundException("No prefab for entity template " + std::to_string(templateId));
}

const EntityTemplate& EnginePrefabPool::LoadTemplate(int32_t templateId) {
  // Called only for its exception: a destroyed prefab still has an entry here, and the loop below
  // would return it. The returned reference points into prefabs_, so registering a new id may
  // invalidate it.
  LoadPrefab(templateId);
  for (const auto& p : prefabs_) {
    if (p.Id == templateId) {
      return p.Template;
    }
  }
  throw engine::KeyNotFoundException("No prefab for entity template " + std::to_string(templateId));
}

engine::GameObject& EnginePrefabPool::MakeFromPrefab(int32_t templateId, Vector3 position,
                                                     Quaternion rotation) const {
  engine::GameObject& made = engine::Instantiate(LoadPrefab(templateId));
  made.transform().SetPosition(engine::Vector3(position.x, position.y, position.z));
  made.transform().SetRotation(engine::Quaternion(rotation.x, rotation.y, rotation.z, rotation.w));
  return made;
}

std::unique_ptr<EntityObject> EnginePrefabPool::Instantiate(int32_t templateId, Vector3 position,
                                                            Quaternion rotation) {
  return LoadTemplate(templateId).Make(position, rotation);
}

void EnginePrefabPool::Destroy(std::unique_ptr<EntityObject> object) {
  auto* engineObject = dynamic_cast<EngineEntityObject*>(object.get());
  // The engine may already have destroyed the object with its scene; the wrapper itself is freed
  // on return either way.
  if (engineObject != nullptr && engineObject->GameObject() != nullptr) {
    engine::Destroy(engineObject->GameObject());
  }
}

}  // namespace replication
