#pragma once

#include <memory>
#include <string>
#include <vector>

#include "replication/entity_behaviour.h"

namespace replication {

// The scene object of an entity, as the entity pool hands it out: it carries the
// behaviours that receive the entity's callbacks.
class EntityObject {
 public:
  virtual ~EntityObject() = default;
  virtual std::vector<EntityBehaviour*> Behaviours() = 0;
};

// An entity object holding its behaviours itself (servers, tests).
class BasicEntityObject : public EntityObject {
 public:
  std::string Name;

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    return ref;
  }

  std::vector<EntityBehaviour*> Behaviours() override {
    std::vector<EntityBehaviour*> list;
    for (auto& b : behaviours_) {
      list.push_back(b.get());
    }
    return list;
  }

 private:
  std::vector<std::unique_ptr<EntityBehaviour>> behaviours_;
};

}  // namespace replication
