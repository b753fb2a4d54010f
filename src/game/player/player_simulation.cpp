/*
 * Polls the position and raises OnFirstPositionSet once, until ResetFirstChange arms it again.
 */
#include "game/player/player_simulation.h"

#include <limits>

namespace Vellgard {

engine::Vector3 PlayerSimulation::Infinity() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  return {inf, inf, inf};
}

void PlayerSimulation::Update() {
  if (firstChange_) return;
  engine::Vector3 position = transform().position();
  engine::Vector3 d = position - lastTPos_;
  // Measured from the infinite starting value this is infinite, so the first finite position
  // passes the check below.
  float squared = d.x * d.x + d.y * d.y + d.z * d.z;
  if (squared < 1e-10F) return;
  lastTPos_ = position;
  firstChange_ = true;
  OnFirstPositionSet.Invoke(position);
}

void PlayerSimulation::ResetFirstChange() {
  firstChange_ = false;
  lastTPos_ = Infinity();
}

}  // namespace Vellgard
