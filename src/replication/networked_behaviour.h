#pragma once

#include "engine/behaviour.h"
#include "replication/entity_behaviour.h"

namespace replication {

// An engine behaviour on a networked entity's object: the engine drives its frame hooks,
// the replication runtime its entity callbacks.
class NetworkedBehaviour : public engine::Behaviour, public EntityBehaviour {
 public:
  NetworkedBehaviour() = default;
  NetworkedBehaviour(const NetworkedBehaviour& other) : engine::Behaviour(other), EntityBehaviour(other) {}
};

}  // namespace replication
