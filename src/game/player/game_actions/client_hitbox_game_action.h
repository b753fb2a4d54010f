#pragma once

#include "game/player/game_actions/hitbox_game_action.h"

namespace Vellgard {

// The client's hitbox action: it mirrors the server's and never hits anything.
class ClientHitboxGameAction final : public HitboxGameAction {
 public:
  using HitboxGameAction::HitboxGameAction;

  bool MovingHitbox() const { return movingHitbox_; }
  bool HasSphereStarted() const { return hasSphereStarted_; }
  std::int32_t AssignedVisualEffectID() const { return assignedVisualEffectID_; }

 private:
  bool movingHitbox_ = false;
  bool hasSphereStarted_ = false;
  std::int32_t assignedVisualEffectID_ = 0;
};

}  // namespace Vellgard
