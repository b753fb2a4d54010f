#pragma once

#include <cstdint>

namespace Vellgard {

// What an entity event tells the peers that hold the entity. The value travels in 4 bits,
// so 0 to 15 can arrive; only 0 to 2 mean something.
enum class EntityEventType : std::int32_t {
  Hit = 0,
  DeathHit = 1,
  ShieldSuccess = 2,
};

}  // namespace Vellgard
