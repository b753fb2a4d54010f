#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector2.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/ui/chests/summary_cards.h"
#include "game/ui/chests/treasure_chest_card.h"
#include "game/ui/chests/treasure_chest_card_rewards.h"

namespace Vellgard {

// The card table of a reveal: deals one face-down card per drop into random slots, flips
// the tapped one with its reward count, discards it on the next tap, and after the last
// card shows the summary.
class TreasureChestCards final : public engine::Behaviour {
 public:
  using CardBuilder = std::function<TreasureChestCard&(engine::Transform& slot)>;

  engine::Ref<SummaryCards> summary;
  CardBuilder cardTemplate;
  engine::Ref<engine::GameObject> cardContent;
  engine::Ref<engine::Transform> slotTransform;
  engine::Ref<engine::Animator> cardAnimator;
  engine::Ref<engine::GameObject> blackPanel;
  engine::Ref<TreasureChestCardRewards> rewards;
  // The pointer hint the tap hint hides with; set by the reveal.
  std::function<void()> onSummaryShown;

  std::vector<engine::Ref<TreasureChestCard>> cardEntries;
  engine::Ref<TreasureChestCard> currentCard;
  int remainingCards = 0;
  bool showingReward = false;
  bool speededUp = false;
  bool unveilingCard = false;
  bool summaryShown = false;

  void ShowCards(const TreasureLootResultPacket& loot);
  void UnveilCard(TreasureChestCard& card);
  void TryDiscardCard();
  // A tap on the table at a screen position.
  void OnClick(engine::Vector2 screenPosition);
  TreasureChestCard* FindClosestCardToClick(engine::Vector2 screenPosition) const;
  void ShowRewards(TreasureChestCard& card);
  void OnRewardsShown() { showingReward = false; }
  void ResetAll();

  // For tests: the slot draws come from this engine.
  void Seed(unsigned seed) { random_.seed(seed); }

 protected:
  void Awake() override;

 private:
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace Vellgard
