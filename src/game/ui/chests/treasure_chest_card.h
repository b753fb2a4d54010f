#pragma once

#include <string>

#include "engine/animation_event.h"
#include "engine/animator.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/vector3.h"
#include "game/game_settings/item_enums.h"
#include "game/ui/chests/reward_entry.h"
#include "game/ui/chests/summary_card.h"
#include "ui/image.h"

namespace Vellgard {

// A face-down card of the reveal. A tap flips it: it moves to the side and grows while its
// animator plays the flip, whose events show the front and then start the reward panel.
class TreasureChestCard final : public SummaryCard, public engine::AnimationEventReceiver {
 public:
  static constexpr float initialOffset = 0.2f;
  static constexpr float scaleDecrement = 0.1f;

  float initialOffsetSpeed = 2;
  engine::Ref<ui::Image> backImage;
  engine::Ref<engine::GameObject> content;
  engine::Ref<RewardEntry> reward;
  engine::Ref<engine::Animator> animator;
  engine::Vector3 targetPos;
  float targetScale = 1.5f;
  ITEM_RARITY rarity = ITEM_RARITY::Common;

  void OnClick() override;
  void Unveil();
  void Discard();
  void UnveilContent();
  void ShowRewards();
  void SetRarity(ITEM_RARITY r) { rarity = r; }
  void Hide();

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  void Start() override;

 private:
  engine::Task UnveilTask();
};

}  // namespace Vellgard
