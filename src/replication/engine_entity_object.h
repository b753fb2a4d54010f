#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "replication/entity_object.h"

namespace replication {

// An entity's scene object in the engine: its entity behaviours are those on the object
// and its children, active or not.
class EngineEntityObject : public EntityObject {
 public:
  explicit EngineEntityObject(engine::Ref<engine::GameObject> object) : object_(object) {}

  BehaviourList Behaviours() override;
  // Null once the engine destroyed the object (with its scene).
  engine::GameObject* GameObject() const { return object_.Get(); }

 private:
  engine::Ref<engine::GameObject> object_;
  BehaviourList cached_;
  std::uint64_t cachedVersion_ = 0;
  const engine::GameObject* cachedFor_ = nullptr;
};

}  // namespace replication
