#pragma once

#include "engine/behaviour.h"
#include "replication/entity.h"
#include "replication/entity_behaviour.h"

namespace replication {

// An engine behaviour on a networked entity's object: the engine drives its frame hooks,
// the replication runtime its entity callbacks.
class NetworkedBehaviour : public engine::Behaviour, public EntityBehaviour {
 public:
  NetworkedBehaviour() = default;
  NetworkedBehaviour(const NetworkedBehaviour& other) : engine::Behaviour(other), EntityBehaviour(other) {}
};

// A networked behaviour that reads its entity's state through the state's interface.
template <typename TState>
class NetworkedBehaviourOf : public NetworkedBehaviour {
 public:
  TState& GetState() const { return dynamic_cast<TState&>(GetEntity().GetState()); }
};

}  // namespace replication
