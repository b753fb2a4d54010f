/*
 * Hands a loot to the referenced card table, or does nothing without one.
 */
#include "game/ui/chests/solo_card_manager.h"

namespace Vellgard {

void SoloCardManager::SetNShow(const TreasureLootResultPacket& loot) {
  if (TreasureChestCards* cards = treasureChestCards.Get()) cards->ShowCards(loot);
}

}  // namespace Vellgard
