/*
 * Passes a reveal request on to the scene's TreasureChestManager, or calls the finish action
 * directly when there is none, so the caller's follow-up is not left waiting.
 */
#include "game/ui/chests/treasure_chest_reveal.h"

#include <utility>

#include "game/ui/chests/treasure_chest_manager.h"

namespace Vellgard {

void TreasureChestReveal::OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest,
                                            const TreasureLootResultPacket& loot,
                                            std::function<void()> onFinished) {
  if (const auto manager = TreasureChestManager::Instance()) {
    manager->OpenTreasureChest(std::move(chest), loot, std::move(onFinished));
  } else if (onFinished) {
    onFinished();
  }
}

}  // namespace Vellgard
