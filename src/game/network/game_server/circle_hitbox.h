#pragma once

#include <cstdint>

#include "engine/behaviour.h"

namespace Vellgard {

// A round hit box of a blueprint action, run by the game server.
class CircleHitbox final : public engine::Behaviour {
 public:
  bool StartOnEnable = false;
  std::int32_t blueprintID = 0;
};

}  // namespace Vellgard
