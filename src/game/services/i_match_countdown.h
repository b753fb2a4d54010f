#pragma once

#include <cstdint>

#include "game/services/service_slot.h"

namespace Vellgard {

// The match's countdown text (LevelManager.UpdateTime), fed by the hazards' countdowns.
class IMatchCountdown {
 public:
  virtual ~IMatchCountdown() = default;
  virtual void UpdateTime(std::int32_t seconds) = 0;
};

class NullMatchCountdown final : public IMatchCountdown {
 public:
  void UpdateTime(std::int32_t) override {}
};

using MatchCountdown = ServiceSlot<IMatchCountdown, NullMatchCountdown>;

}  // namespace Vellgard
