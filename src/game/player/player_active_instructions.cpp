/*
 * Listens to one of two replicated instruction arrays and hands each changed entry to the matching
 * player controller. Attach picks the array once, by whether this peer controls the entity, and
 * the callback it registers leads to the handler for that array. Each handler drops entries that
 * are not filled in, then queues the rest on the controller found at attach time.
 */
#include "game/player/player_active_instructions.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "replication/entity.h"
#include "replication/state.h"

namespace Vellgard {

void PlayerActiveInstructions::Attached() { Attach(GetState(), GetEntity().HasControl()); }

void PlayerActiveInstructions::Attach(IReplicationState& state, bool controlsEntity) {
  auto* replicated = dynamic_cast<replication::State*>(&state);
  // Callbacks can only be registered on the concrete replicated state; with another implementation
  // of the interface nothing is listened to.
  if (replicated == nullptr) return;
  // The callback outlives this call, so it holds a reference it can test instead of a bare this.
  // The state is captured by address and must live as long as the callback.
  engine::Ref<PlayerActiveInstructions> self(this);
  if (controlsEntity) {
    // A controller that is already set is kept, so attaching again does not search the children
    // anew.
    if (!clientController)
      clientController = gameObject().GetComponentInChildren<PlayerControllerClient>(true);
    replicated->AddCallback(
        "ActiveInstructionsClient[]",
        replication::State::PropertyCallback(
            [self, &state](replication::State&, const std::string&, const std::vector<int>& indices) {
              if (self) self->OnActiveInstructionsClientChanged(state, indices);
            }));
  } else {
    if (!proxyController) proxyController = gameObject().GetComponentInChildren<PlayerControllerProxy>(true);
    replicated->AddCallback(
        "ActiveInstructionsProxy[]",
        replication::State::PropertyCallback(
            [self, &state](replication::State&, const std::string&, const std::vector<int>& indices) {
              if (self) self->OnActiveInstructionsProxyChanged(state, indices);
            }));
  }
}

void PlayerActiveInstructions::OnActiveInstructionsClientChanged(IReplicationState& state,
                                                                 const std::vector<int>& indices) {
  // The first index is the position in the array; without one there is no entry to read.
  if (indices.empty() || !clientController) return;
  const Instruction& instruction = state.ActiveInstructionsClient()[indices.front()];
  // Ids count from 1 and -1 marks a frame that is not set, so a cleared or half-written entry is
  // not queued. For example, id 4 with blueprint 2 and start frame -1 is dropped, while the same
  // entry with start frame 0 passes this part of the test.
  if (instruction.InstructionID() <= 0 || instruction.BlueprintID() <= 0 || instruction.StartFrame() == -1 ||
      instruction.StartAt() == -1) {
    return;
  }
  clientController->AddInstructionToBeSaved(instruction.InstructionID(), instruction.ClientStartedBPFrame(),
                                            instruction.BlueprintID(), instruction.StartFrame(),
                                            instruction.StartAt());
}

void PlayerActiveInstructions::OnActiveInstructionsProxyChanged(IReplicationState& state,
                                                                const std::vector<int>& indices) {
  if (indices.empty() || !proxyController) return;
  const ProxyInstruction& instruction = state.ActiveInstructionsProxy()[indices.front()];
  // Only the instruction id is tested here, because the entry has no start frames to wait for; the
  // Deactivate value is passed on for the controller to act on.
  if (instruction.InstructionID() <= 0) return;
  proxyController->AddScheduledProxyInstruction(instruction.InstructionID(),
                                                instruction.ClientStartedBPFrame(), instruction.BlueprintID(),
                                                instruction.Deactivate());
}

void PlayerActiveInstructions::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(clientController);
  map.Remap(proxyController);
}

}  // namespace Vellgard
