#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "replication/entity_behaviour.h"

namespace replication {

// A snapshot of an entity's behaviours. It stays valid while it is held, even when the
// object gains or loses behaviours meanwhile (a callback may do that inside a loop).
class BehaviourList {
 public:
  BehaviourList() = default;
  explicit BehaviourList(std::shared_ptr<const std::vector<EntityBehaviour*>> list)
      : list_(std::move(list)) {}

  auto begin() const { return list_ ? list_->begin() : Empty().begin(); }
  auto end() const { return list_ ? list_->end() : Empty().end(); }
  std::size_t size() const { return list_ ? list_->size() : 0; }
  bool empty() const { return size() == 0; }
  EntityBehaviour* operator[](std::size_t i) const { return (*list_)[i]; }

 private:
  static const std::vector<EntityBehaviour*>& Empty() {
    static const std::vector<EntityBehaviour*> empty;
    return empty;
  }
  std::shared_ptr<const std::vector<EntityBehaviour*>> list_;
};

// The scene object of an entity, as the entity pool hands it out: it carries the
// behaviours that receive the entity's callbacks.
class EntityObject {
 public:
  virtual ~EntityObject() = default;
  virtual BehaviourList Behaviours() = 0;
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
    auto list = std::make_shared<std::vector<EntityBehaviour*>>();
    for (auto& b : behaviours_) list->push_back(b.get());
    list_ = BehaviourList(std::move(list));
    return ref;
  }

  BehaviourList Behaviours() override { return list_; }

 private:
  std::vector<std::unique_ptr<EntityBehaviour>> behaviours_;
  BehaviourList list_;
};

}  // namespace replication
