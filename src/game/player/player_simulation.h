#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/vector3.h"

namespace Vellgard {

// On the simulation root: announces the first position the player takes, so that the render
// interpolation starts from there instead of sliding in from the previous one.
class PlayerSimulation : public engine::Behaviour {
 public:
  PlayerSimulation() = default;
  PlayerSimulation(const PlayerSimulation& other) : engine::Behaviour(other) {}

  engine::Event<engine::Vector3> OnFirstPositionSet;

  void Update() override;
  void ResetFirstChange();
  bool FirstChange() const { return firstChange_; }

 private:
  engine::Vector3 lastTPos_ = Infinity();
  bool firstChange_ = false;

  static engine::Vector3 Infinity();
};

}  // namespace Vellgard
