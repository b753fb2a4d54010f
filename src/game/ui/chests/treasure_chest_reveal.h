#pragma once

#include <functional>
#include <memory>

#include "game/services/i_treasure_reveal.h"

namespace Vellgard {

// The reveal as the scene's TreasureChestManager shows it; with no manager in the scene the
// chest counts as seen at once.
class TreasureChestReveal final : public ITreasureReveal {
 public:
  void OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest, const TreasureLootResultPacket& loot,
                         std::function<void()> onFinished) override;
};

}  // namespace Vellgard
