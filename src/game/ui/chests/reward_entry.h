/*
 * Declares the reward panel's widgets, its counting state and the calls that drive it. SetNShow
 * begins a count and keeps the callback, SpeedUp shortens a count in progress, and Hide takes the
 * panel away without ending the count or calling back.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/game_settings/item_enums.h"
#include "game/network/root_master_server/treasure_chest_final_drop.h"
#include "ui/color.h"
#include "ui/label.h"
#include "ui/slider.h"

namespace Vellgard {

// The reward panel of one revealed card: counts the player's coins, or the item's cards
// toward its next upgrade, up by the drop.
class RewardEntry final : public engine::Behaviour {
 public:
  // Multiplied by step, which is about a third of the amount, this makes a normal count last about
  // a second.
  static constexpr float DEFAULT_PROGRESS_SPEED = 3.0f;

  engine::Ref<engine::GameObject> rewardBackground;
  engine::Ref<ui::Label> nameText;
  engine::Ref<ui::Label> progressTitle;
  engine::Ref<engine::GameObject> unitEquipProgress;
  engine::Ref<ui::Label> unitEquipProgressText;
  engine::Ref<ui::Slider> unitEquipProgressBar;
  engine::Ref<ui::Label> unitEquipLevelText;
  ui::Color unitEquipUpgradeAvailableColor = ui::Color::FromBytes(120, 230, 90);
  engine::Ref<engine::GameObject> coinProgress;
  engine::Ref<ui::Label> coinProgressText;

  // Both the start of the count and its current value: Count advances it in place towards toVal.
  float fromVal = 0;
  float toVal = 0;
  std::int32_t maxVal = -1;
  float progressSpeed = DEFAULT_PROGRESS_SPEED;
  float step = 1;
  ITEM_RARITY rewardRarity = ITEM_RARITY::Common;
  std::function<void()> OnRewardShown;

  void SetNShow(std::function<void()> onShown, const TreasureChestFinalDrop& drop);
  // Calls compound, from 3 to 30 to 300, until the next Count restores the default.
  void SpeedUp() { progressSpeed *= 10; }
  void Hide();
  bool IsCounting() const { return counting_; }

 private:
  engine::Task Count();
  void UpdateDisplay();
  void Shown();

  // These three point at widgets of the current drop's kind; an empty one is skipped when drawing.
  engine::Ref<ui::Label> progressText_;
  engine::Ref<ui::Slider> progressBar_;
  engine::Ref<ui::Label> upgradeAvailable_;
  bool counting_ = false;
};

}  // namespace Vellgard
