#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The running match's map (MapLevel).
class IMapLevel {
 public:
  virtual ~IMapLevel() = default;
  // Logs the match on the current map as abandoned (true) or died (false).
  virtual void OnGameEnded(bool abandoned) = 0;
  // Half the map's side (MapLevel.mapSize); players parked by the entity pool sit beyond it.
  virtual float MapSize() const { return 100.0f; }
};

class NullMapLevel final : public IMapLevel {
 public:
  void OnGameEnded(bool) override {}
};

using MapLevelService = ServiceSlot<IMapLevel, NullMapLevel>;

}  // namespace Vellgard
