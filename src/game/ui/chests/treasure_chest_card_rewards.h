/*
 * Declares the link between the card table and one card's reward panel at a time.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/network/root_master_server/treasure_chest_final_drop.h"
#include "game/ui/chests/reward_entry.h"

namespace Vellgard {

class TreasureChestCard;

// Drives the reward panel of the card being revealed.
class TreasureChestCardRewards final : public engine::Behaviour {
 public:
  // Set by each ShowReward and kept after hiding, until the next card replaces it.
  engine::Ref<RewardEntry> currentReward;
  // The whole loot, stored when the cards are dealt; ShowReward takes its drop from the card
  // instead.
  std::vector<TreasureChestFinalDrop> allRewards;

  void ShowReward(TreasureChestCard& card, std::function<void()> onShown);
  void SpeedUp();
  void HideRewards();
  void SetAllRewards(std::vector<TreasureChestFinalDrop> drops) { allRewards = std::move(drops); }
};

}  // namespace Vellgard
