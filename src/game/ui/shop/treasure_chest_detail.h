/*
 * Declares a popup that holds one chest at a time and shares its settings with the shop tile
 * inside it. The chest given to SetNShow stays stored until the next call, which is how the buy
 * click knows what to buy.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ref.h"
#include "game/ui/panel_singleton.h"
#include "game/ui/shop/treasure_buy_entry.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

struct TreasureSettings;

// The popup of one chest: what it may give and its buy button.
class TreasureChestDetail final : public PanelSingleton<TreasureChestDetail> {
 public:
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Label> titleTxt;
  engine::Ref<ui::Label> coinReward;
  engine::Ref<ui::Label> commonCardReward;
  engine::Ref<ui::Label> rareCardReward;
  engine::Ref<ui::Label> legendaryCardReward;
  // A shop tile used as the preview; SetNShow gives it the same chest.
  engine::Ref<TreasureBuyEntry> treasureEntry;
  engine::Ref<ui::Button> buyButton;
  engine::Ref<ui::Label> buyButtonPriceText;
  // Null until the first SetNShow, and again after a call with null.
  std::shared_ptr<const TreasureSettings> treasure;

  void SetNShow(std::shared_ptr<const TreasureSettings> chest);
  void OnClickBuy();
  void SetCommonCards(const std::string& text) { SetText(commonCardReward, text); }
  void SetRareCards(const std::string& text) { SetText(rareCardReward, text); }
  void SetLegendaryCards(const std::string& text) { SetText(legendaryCardReward, text); }

 protected:
  void Start() override;

 private:
  // Skips a label that is unset, so the popup can do without some of them.
  static void SetText(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.Get()) l->SetText(text);
  }
};

}  // namespace Vellgard
