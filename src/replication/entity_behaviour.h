#pragma once

#include "replication/event_target.h"

namespace replication {

class Command;
class Entity;

// Receives an entity's callbacks on this peer. Every callback runs on the main thread
// from the runtime's step.
class EntityBehaviour : public EventTarget {
 public:
  EntityBehaviour() = default;
  // A copy (an instantiated template) belongs to no entity yet.
  EntityBehaviour(const EntityBehaviour&) : EventTarget() {}
  EntityBehaviour& operator=(const EntityBehaviour&) { return *this; }

  // After the entity's object is made, before it is attached.
  virtual void Initialized() {}
  // Before the first received values are applied: callbacks registered here fire for
  // every non-default initial value.
  virtual void Attached() {}
  virtual void Detached() {}
  // Once per frame on the owner (the server).
  virtual void SimulateOwner() {}
  // Once per frame on the controller; queue at most one command here.
  virtual void SimulateController() {}
  virtual void ControlGained() {}
  virtual void ControlLost() {}
  // First execution and replays with resetState false; a correction (the server's result
  // written into the command) with resetState true.
  virtual void ExecuteCommand(Command& command, bool resetState) {
    (void)command;
    (void)resetState;
  }

  bool HasEntity() const { return entity_ != nullptr; }
  Entity& GetEntity() const { return *entity_; }
  void SetEntity(Entity* entity) { entity_ = entity; }

 private:
  Entity* entity_ = nullptr;
};

}  // namespace replication
