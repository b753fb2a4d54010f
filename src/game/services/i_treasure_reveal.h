#pragma once

#include <functional>
#include <memory>

#include "game/services/service_slot.h"

namespace Vellgard {

struct TreasureSettings;
class TreasureLootResultPacket;

// The one loot reveal (TreasureChestManager.OpenTreasureChest): shows the chest's content
// and runs the finish action when the player has seen it.
class ITreasureReveal {
 public:
  virtual ~ITreasureReveal() = default;
  virtual void OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest,
                                 const TreasureLootResultPacket& loot, std::function<void()> onFinished) = 0;
};

// Until the reveal exists: nothing to watch, so the chest counts as seen at once.
class NullTreasureReveal final : public ITreasureReveal {
 public:
  void OpenTreasureChest(std::shared_ptr<const TreasureSettings>, const TreasureLootResultPacket&,
                         std::function<void()> onFinished) override {
    if (onFinished) onFinished();
  }
};

using TreasureReveal = ServiceSlot<ITreasureReveal, NullTreasureReveal>;

}  // namespace Vellgard
