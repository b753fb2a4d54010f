#pragma once

#include <cstdint>
#include <string>

#include "game/network/data_packets/inventory_db_entry.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// What the death screen shows when the local player is killed.
class DeathSummaryPacket final : public Tessel::Networking::Packet<DeathSummaryPacket> {
 public:
  // Seconds the player survived in the match.
  std::int32_t DeathTime = 0;
  std::int32_t ChallengeProgress = 0;
  bool ChallengeFulfilled = false;
  // The attack that killed the player; the cause of death is derived from it.
  std::int32_t KillingBlueprint = 0;
  std::string AttackerName;
  InventoryDbEntry AttackerInventory;
  std::int32_t AttackerTotalKills = 0;
  // Earned by kills in this match.
  Tessel::Networking::ListPacket<TreasureLootResultPacket> TreasureRewards;
  std::string Advice;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(DeathTime, ChallengeProgress, ChallengeFulfilled, KillingBlueprint, AttackerName, AttackerInventory,
       AttackerTotalKills, TreasureRewards, Advice);
  }
};

}  // namespace Vellgard
