#pragma once

#include "engine/game_object.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The PlayerControllerClient component in a player object's children: only the local
// player's is enabled.
enum class ClientControllerState { Missing, Disabled, Enabled };

// The parts of a player object that the client's entity pool resets when it hands out a
// parked object (PlayerReferences, PlayerRenderInterpolation, PlayerRenderManager,
// PlayerSimulation, PlayerStatusEffects), and the local player's controller test.
class IPlayerObjectParts {
 public:
  virtual ~IPlayerObjectParts() = default;
  // PlayerRenderInterpolation.ResetFirstFrame.
  virtual void ResetFirstFrame(engine::GameObject& player) = 0;
  // PlayerReferences.renderManager's ResetPlayerRenderer.
  virtual void ResetPlayerRenderer(engine::GameObject& player) = 0;
  // PlayerSimulation.ResetFirstChange.
  virtual void ResetFirstChange(engine::GameObject& player) = 0;
  // PlayerStatusEffects.ResetVisualEffects.
  virtual void ResetVisualEffects(engine::GameObject& player) = 0;
  virtual ClientControllerState ClientController(const engine::GameObject& player) const = 0;
};

class NullPlayerObjectParts final : public IPlayerObjectParts {
 public:
  void ResetFirstFrame(engine::GameObject&) override {}
  void ResetPlayerRenderer(engine::GameObject&) override {}
  void ResetFirstChange(engine::GameObject&) override {}
  void ResetVisualEffects(engine::GameObject&) override {}
  ClientControllerState ClientController(const engine::GameObject&) const override {
    return ClientControllerState::Missing;
  }
};

using PlayerObjectParts = ServiceSlot<IPlayerObjectParts, NullPlayerObjectParts>;

}  // namespace Vellgard
