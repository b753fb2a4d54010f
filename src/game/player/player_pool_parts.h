#pragma once

#include "game/services/i_player_object_parts.h"

namespace Vellgard {

// The player object's parts the client's entity pool resets, found in the object built by
// the match's player template: simulated hierarchy first, render hierarchy second.
class PlayerPoolParts final : public IPlayerObjectParts {
 public:
  void ResetFirstFrame(engine::GameObject& player) override;
  void ResetPlayerRenderer(engine::GameObject& player) override;
  void ResetFirstChange(engine::GameObject& player) override;
  void ResetVisualEffects(engine::GameObject& player) override;
  ClientControllerState ClientController(const engine::GameObject& player) const override;
};

}  // namespace Vellgard
