#pragma once

#include <cstdint>
#include <memory>

#include "engine/sprite.h"

namespace Vellgard {

// One kind of decoration and how many of it the map scatters.
struct RandomVisualObject {
  std::shared_ptr<const engine::Sprite> Sprite;
  std::int32_t Count = 0;
};

}  // namespace Vellgard
