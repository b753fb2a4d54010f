#pragma once

#include <vector>

#include "engine/ref.h"
#include "replication/networked_behaviour.h"
#include "schema/replication_state.h"

namespace Vellgard {

class PlayerControllerClient;
class PlayerControllerProxy;

// Turns changes of the state's two instruction arrays into instructions queued on the
// player's controller: the controlling client reads its own array, every other client the
// proxies' array.
class PlayerActiveInstructions : public replication::NetworkedBehaviourOf<IReplicationState> {
 public:
  // Found among the entity's children when first needed.
  engine::Ref<PlayerControllerClient> clientController;
  engine::Ref<PlayerControllerProxy> proxyController;

  void Attached() override;
  // The same on a given state, for the controlling client or another one.
  void Attach(IReplicationState& state, bool controlsEntity);

  void OnActiveInstructionsClientChanged(IReplicationState& state, const std::vector<int>& indices);
  void OnActiveInstructionsProxyChanged(IReplicationState& state, const std::vector<int>& indices);

  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
