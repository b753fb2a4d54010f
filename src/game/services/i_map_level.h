#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The running match's map (MapLevel).
class IMapLevel {
 public:
  virtual ~IMapLevel() = default;
  // Logs the match on the current map as abandoned (true) or died (false).
  virtual void OnGameEnded(bool abandoned) = 0;
  // Half the side of the square field; -1 while no map is loaded.
  virtual float MapSize() const { return -1; }
};

class NullMapLevel final : public IMapLevel {
 public:
  void OnGameEnded(bool) override {}
};

using MapLevelService = ServiceSlot<IMapLevel, NullMapLevel>;

}  // namespace Vellgard
