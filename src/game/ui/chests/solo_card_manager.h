#pragma once

#include "engine/ref.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/system/singleton.h"
#include "game/ui/chests/treasure_chest_cards.h"

namespace Vellgard {

// A card table outside the reveal panel, which deals a loot on its own.
class SoloCardManager final : public Singleton<SoloCardManager> {
 public:
  engine::Ref<TreasureChestCards> treasureChestCards;

  void SetNShow(const TreasureLootResultPacket& loot);
};

}  // namespace Vellgard
