/*
 * Links the card table to the reward panel of the card being revealed. ShowReward remembers that
 * panel, and SpeedUp and HideRewards then act on it, doing nothing if it is gone.
 */
#include "game/ui/chests/treasure_chest_card_rewards.h"

#include "game/ui/chests/treasure_chest_card.h"

namespace Vellgard {

void TreasureChestCardRewards::ShowReward(TreasureChestCard& card, std::function<void()> onShown) {
  currentReward = card.reward;
  if (RewardEntry* entry = currentReward.Get()) {
    entry->SetNShow(std::move(onShown), card.lootData);
  } else if (onShown) {
    // Without a panel the callback still runs, as the table waits for it before a tap may discard
    // the card.
    onShown();
  }
}

void TreasureChestCardRewards::SpeedUp() {
  if (RewardEntry* entry = currentReward.Get()) entry->SpeedUp();
}

void TreasureChestCardRewards::HideRewards() {
  if (RewardEntry* entry = currentReward.Get()) entry->Hide();
}

}  // namespace Vellgard
