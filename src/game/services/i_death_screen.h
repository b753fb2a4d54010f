#pragma once

#include <cstdint>

#include "game/services/service_slot.h"

namespace Vellgard {

// The local player's final replicated Stats as the death screen reads them.
struct DeathStats {
  std::int32_t Kills = 0;
  std::int32_t Coins = 0;
  // The run's final size.
  std::int32_t Size = 0;
};

// The death screen (DyingManager) as the local controller opens it when it loses control.
class IDeathScreen {
 public:
  virtual ~IDeathScreen() = default;
  virtual void ShowDeath(const DeathStats& stats) = 0;
};

class NullDeathScreen final : public IDeathScreen {
 public:
  void ShowDeath(const DeathStats&) override {}
};

using DeathScreen = ServiceSlot<IDeathScreen, NullDeathScreen>;

}  // namespace Vellgard
