#pragma once

#include <limits>

#include "engine/vector3.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The part of the island the local player's view covers (the top-five board's corner
// positions of a later part): remote players inside it count as visible to this client.
class IWatchedArea {
 public:
  virtual ~IWatchedArea() = default;
  virtual engine::Vector3 LeftDownCornerPos() const = 0;
  virtual engine::Vector3 RightUpCornerPos() const = 0;
};

// Until the board exists every player counts as visible.
class NullWatchedArea final : public IWatchedArea {
 public:
  engine::Vector3 LeftDownCornerPos() const override {
    constexpr float far = std::numeric_limits<float>::max();
    return {-far, -far, 0};
  }
  engine::Vector3 RightUpCornerPos() const override {
    constexpr float far = std::numeric_limits<float>::max();
    return {far, far, 0};
  }
};

using WatchedArea = ServiceSlot<IWatchedArea, NullWatchedArea>;

}  // namespace Vellgard
