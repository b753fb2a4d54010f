#pragma once

#include "replication/entity.h"
#include "replication/entity_behaviour.h"

namespace replication {

// An entity behaviour that reads its entity's state through the state's interface.
template <typename TState>
class EntityBehaviourOf : public EntityBehaviour {
 public:
  TState& GetState() const { return dynamic_cast<TState&>(GetEntity().GetState()); }
};

}  // namespace replication
